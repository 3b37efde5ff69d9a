/*
 * Stands in for the desktop by answering from queues that a test fills beforehand. A box, prompt
 * or dialog call first records its request and adds a log line, then uses up the front answer of
 * its queue, or gives a fixed fallback when that queue is empty. Pause and DoEvents both run
 * onDoEvents, so a test can act in the middle of the code it drives. Settings are kept in a map in
 * memory.
 */
#include "platform/ScriptedPlatform.h"

#include <QDialog>
#include <QFileInfo>

namespace platform {

// An empty queue and a queued nullopt both read as a cancelled dialog, but only the second uses up
// an entry.
std::optional<QString> ScriptedPlatform::TakeFileAnswer() {
    if (fileAnswers.empty()) return std::nullopt;
    QString path;
    const bool chosen = fileAnswers.front().has_value();
    if (chosen) path = *fileAnswers.front();
    fileAnswers.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

MsgAnswer ScriptedPlatform::MessageBox(QWidget*, const QString& text, const QString& title,
                                       MsgIcon icon, MsgButtons buttons) {
    boxes.push_back({text, title, icon, buttons});
    log << QStringLiteral("box ") + text;
    // Buttons other than OK and YesNo fall back to Cancel. A queued answer is returned without
    // being checked against the buttons.
    if (messageAnswers.empty()) {
        return buttons == MsgButtons::OK      ? MsgAnswer::OK
               : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                              : MsgAnswer::Cancel;
    }
    MsgAnswer a = messageAnswers.front();
    messageAnswers.pop_front();
    return a;
}

QString ScriptedPlatform::InputBox(QWidget*, const QString& prompt, const QString& title,
                                   const QString& suggested) {
    inputs.push_back({prompt, title, suggested});
    log << QStringLiteral("input ") + prompt;
    if (inputAnswers.empty()) return QString();
    QString a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedPlatform::OpenFileDialog(QWidget*, const FileDialogOptions& o) {
    fileDialogs.push_back(o);
    log << QStringLiteral("open-dialog");
    return TakeFileAnswer();
}

std::optional<QString> ScriptedPlatform::SaveFileDialog(QWidget*, const FileDialogOptions& o) {
    fileDialogs.push_back(o);
    log << QStringLiteral("save-dialog");
    return TakeFileAnswer();
}

int ScriptedPlatform::ShowModal(QDialog* dialog) {
    modalDialogs << QString::fromLatin1(dialog->metaObject()->className());
    log << QStringLiteral("modal ") + modalDialogs.last();
    if (modalHandlers.empty()) return QDialog::Rejected;
    // Moved out and popped before it runs, so a handler that opens another modal dialog gets the
    // next entry, not itself again.
    auto handler = std::move(modalHandlers.front());
    modalHandlers.pop_front();
    return handler(dialog);
}

void ScriptedPlatform::Pause(int ms) {
    pauses.push_back(ms);
    log << QStringLiteral("pause %1").arg(ms);
    // Zero or less is recorded but leaves the time alone. Pause(50) at 10:20:30.000 gives
    // 10:20:30.050, set before the callback runs, so Now() there already shows the end of the
    // pause.
    if (ms > 0) {
        clock = clock.addMSecs(ms);
        elapsedMs += ms;
    }
    if (onDoEvents) onDoEvents();
}

void ScriptedPlatform::DoEvents() {
    ++doEventsCount;
    if (onDoEvents) onDoEvents();
}

void ScriptedPlatform::PlayWave(const QString& path) {
    sounds << path;
    log << QStringLiteral("wave ") + QFileInfo(path).fileName();
}

void ScriptedPlatform::Beep() {
    ++beeps;
    log << QStringLiteral("beep");
}

void ScriptedPlatform::OpenDocument(QWidget*, const QString& path, std::function<void()> failed) {
    documents << path;
    log << QStringLiteral("document ") + path;
    // Runs before OpenDocument returns, so the caller must be ready for it by then.
    if (documentsFail && failed) failed();
}

QString ScriptedPlatform::ReadSetting(const QString& section, const QString& key,
                                      const QString& defaultValue) {
    return settings.value(section + QLatin1Char('/') + key, defaultValue);
}

bool ScriptedPlatform::WriteSettings(const std::vector<SettingValue>& values) {
    ++settingsWrites;
    log << QStringLiteral("settings %1").arg(values.size());
    // A failed write is still counted and logged.
    if (settingsWriteFails) return false;
    for (const SettingValue& v : values)
        settings[v.section + QLatin1Char('/') + v.key] = v.value;
    return true;
}

bool ScriptedPlatform::TakeSettingsSetAside() {
    const bool setAside = settingsSetAside;
    settingsSetAside = false;
    return setAside;
}

std::vector<int> ScriptedPlatform::SoundNumbers() const {
    std::vector<int> out;
    // "02.WAV" gives 2; a base name that is not a number gives 0.
    for (const QString& s : sounds)
        out.push_back(QFileInfo(s).completeBaseName().toInt());
    return out;
}

// Queued answers, settings, failure flags, onDoEvents and the clock stay; only elapsedMs restarts
// from zero.
void ScriptedPlatform::ClearRecords() {
    boxes.clear();
    inputs.clear();
    fileDialogs.clear();
    modalDialogs.clear();
    pauses.clear();
    doEventsCount = 0;
    sounds.clear();
    preparedWaves.clear();
    beeps = 0;
    documents.clear();
    log.clear();
    elapsedMs = 0;
    settingsWrites = 0;
}

} // namespace platform
