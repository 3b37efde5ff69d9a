#pragma once
// The thin layer over every desktop service the game needs. The game calls
// Platform::Current(); the program installs QtPlatform, the tests a
// ScriptedPlatform that answers from queues and records what was asked.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class QDialog;

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct SettingValue {
    QString section, key, value;
};

struct FileDialogOptions {
    QString filter;     // "Label (*.ext)", one entry
    QString initialDir; // empty: the dialog's own choice
    bool fileMustExist = false;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Boxes. InputBox gives the empty text on Cancel.
    virtual MsgAnswer MessageBox(QWidget* owner, const QString& text, const QString& title,
                                 MsgIcon icon, MsgButtons buttons) = 0;
    virtual QString InputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& suggested) = 0;
    // File dialogs: std::nullopt when the player cancels.
    virtual std::optional<QString> OpenFileDialog(QWidget* owner, const FileDialogOptions&) = 0;
    virtual std::optional<QString> SaveFileDialog(QWidget* owner, const FileDialogOptions&) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted/Rejected).
    virtual int ShowModal(QDialog* dialog) = 0;

    // Time. Pause blocks the game's handler for ms milliseconds; DoEvents lets
    // the pending window events run once.
    virtual void Pause(int ms) = 0;
    virtual void DoEvents() = 0;
    virtual QDateTime Now() = 0;

    // Sound. PlayWave starts the file asynchronously, replacing any sound still
    // playing; a missing file gives the default system sound.
    virtual void PlayWave(const QString& path) = 0;
    virtual void Beep() = 0;
    // Gets the wave sounds ready before their first play: the sound output
    // opened and these files decoded. Only a game with wave sounds asks.
    virtual void PrepareWaves(const QStringList& paths) = 0;

    // Hands a file to the program the desktop associates with it. failed runs
    // when it could not be shown: at once (no such file, nothing to hand it
    // to) or later, once the desktop's opener has given up on it.
    virtual void OpenDocument(QWidget* owner, const QString& path,
                              std::function<void()> failed) = 0;

    // The per-user settings store, by section and key. A store that is no
    // regular file, is oversized or holds values the game never writes is set
    // aside (renamed) and reads as empty.
    virtual QString ReadSetting(const QString& section, const QString& key,
                                const QString& defaultValue) = 0;
    // Writes all values in one replace of the store, readable by its owner
    // only: after a crash the store holds all of them or none. False when the
    // store could not be written.
    virtual bool WriteSettings(const std::vector<SettingValue>& values) = 0;
    bool WriteSetting(const QString& section, const QString& key, const QString& value) {
        return WriteSettings({{section, key, value}});
    }
    // True once, after a damaged store was set aside, so the player is told.
    virtual bool TakeSettingsSetAside() = 0;

    static Platform& Current();
    // Installs p (not owned); returns the one it replaced.
    static Platform* Install(Platform* p);
};

// The program folder: where LANGUAGE/, SOUND/ and SCORES.T10 live. The
// binary's folder unless a test points it elsewhere.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

} // namespace platform
