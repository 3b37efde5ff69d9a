#pragma once
// The desktop services for tests: boxes and dialogs are answered from queues,
// every box, sound, pause and document is recorded, and a virtual clock that
// pauses advance replaces the real one. Nothing sleeps and nothing waits for
// a person.

#include "platform/Platform.h"

#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

class ScriptedPlatform final : public Platform {
  public:
    struct Box {
        QString text, title;
        MsgIcon icon;
        MsgButtons buttons;
    };
    struct Input {
        QString prompt, title, suggested;
    };

    // Answers, taken from the front. An empty queue answers No / Cancel,
    // the empty text, a cancelled file dialog and a rejected dialog.
    std::deque<MsgAnswer> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::function<int(QDialog*)>> modalHandlers;

    // What was asked for.
    std::vector<Box> boxes;
    std::vector<Input> inputs;
    std::vector<FileDialogOptions> fileDialogs;
    QStringList modalDialogs; // class names, in order
    std::vector<int> pauses;
    int doEventsCount = 0;
    QStringList sounds;        // full paths of the wave files started
    QStringList preparedWaves; // full paths, kept apart from the log: they make no sound
    int beeps = 0;
    QStringList documents;
    bool documentsFail = false; // every document handed over then fails at once
    // One line per event, in order: "wave 02.WAV", "beep", "pause 50", "box <text>", ...
    QStringList log;

    // Runs inside every DoEvents and Pause, so a test can click "meanwhile".
    std::function<void()> onDoEvents;

    QMap<QString, QString> settings; // "section/key" -> value
    int settingsWrites = 0;          // the writes of the store, each one replace
    bool settingsWriteFails = false; // every write then fails and changes nothing
    bool settingsSetAside = false;   // told once by TakeSettingsSetAside
    QDateTime clock = QDateTime(QDate(2026, 12, 21), QTime(10, 20, 30));
    qint64 elapsedMs = 0; // the sum of all pauses

    MsgAnswer MessageBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& suggested) override;
    std::optional<QString> OpenFileDialog(QWidget* owner, const FileDialogOptions&) override;
    std::optional<QString> SaveFileDialog(QWidget* owner, const FileDialogOptions&) override;
    int ShowModal(QDialog* dialog) override;

    void Pause(int ms) override;
    void DoEvents() override;
    QDateTime Now() override { return clock; }

    void PlayWave(const QString& path) override;
    void Beep() override;
    void PrepareWaves(const QStringList& paths) override { preparedWaves << paths; }
    void OpenDocument(QWidget* owner, const QString& path, std::function<void()> failed) override;

    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultValue) override;
    bool WriteSettings(const std::vector<SettingValue>& values) override;
    bool TakeSettingsSetAside() override;

    // The numbers of the wave files played, in order ("02.WAV" -> 2).
    std::vector<int> SoundNumbers() const;
    void ClearRecords();

  private:
    std::optional<QString> TakeFileAnswer();
};

// Installs a fresh ScriptedPlatform for the life of the object.
class ScopedScriptedPlatform {
  public:
    ScopedScriptedPlatform() : m_old(Platform::Install(&platform)) {}
    ~ScopedScriptedPlatform() { Platform::Install(m_old); }
    ScriptedPlatform platform;
    ScriptedPlatform* operator->() { return &platform; }

  private:
    Platform* m_old;
};

} // namespace platform
