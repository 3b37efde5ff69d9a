#pragma once
// The real desktop services, over Qt.

#include "platform/Platform.h"
#include "platform/SettingsText.h"

#include <memory>

class QMessageBox;
class QPluginLoader;

namespace platform {

class SoundBackend;

// Puts text, title, icon and buttons on a box as MessageBox shows it.
void PrepareMessageBox(QMessageBox& box, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons);

// Where a pause of ms milliseconds asked for at now ends (monotonic
// nanoseconds), given where the previous pause ended (-1: none). A pause that
// follows the previous one closely starts where that one was due to end, so
// the drawing between the steps of an animation does not add to its waits;
// after a longer gap (the player's next click) it starts now.
qint64 PauseDeadline(qint64 previousEnd, qint64 now, int ms);

class QtPlatform final : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    MsgAnswer MessageBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& suggested) override;
    std::optional<QString> OpenFileDialog(QWidget* owner, const FileDialogOptions&) override;
    std::optional<QString> SaveFileDialog(QWidget* owner, const FileDialogOptions&) override;
    int ShowModal(QDialog* dialog) override;

    void Pause(int ms) override;
    void DoEvents() override;
    QDateTime Now() override;

    void PlayWave(const QString& path) override;
    void Beep() override;
    void PrepareWaves(const QStringList& paths) override;
    void OpenDocument(QWidget* owner, const QString& path, std::function<void()> failed) override;

    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultValue) override;
    bool WriteSettings(const std::vector<SettingValue>& values) override;
    bool TakeSettingsSetAside() override;

    // Whether the sound plugin has been loaded (it is, once wave sounds are prepared or played).
    bool SoundLoaded() const;

  private:
    // The sound plugin, loaded when wave sounds are first prepared or played.
    SoundBackend* Sound();
    qint64 m_pauseEnd = -1; // where the last pause was due to end
    std::unique_ptr<QPluginLoader> m_soundLoader;
    bool m_soundMissing = false;
    // Checks the settings file before it is read and reads it into m_store;
    // false when a damaged file could not be set aside and must not be read.
    bool PrepareSettingsStore();
    SettingsText m_store;
    // The file as last read, so that an unchanged file is not read again.
    struct FileStamp {
        quint64 device = 0, inode = 0;
        qint64 size = -1, modified = 0, changed = 0;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp m_checkedStore;
    bool m_setAsidePending = false, m_setAsideTold = false;
};

} // namespace platform
