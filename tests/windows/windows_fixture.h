#pragma once
// Every window of the game, built as the player meets it, on the scripted
// platform with a program folder of its own (the shipped language files are
// copied in, so a test may add hostile ones beside them).

#include "platform/ScriptedPlatform.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

struct WindowsFixture {
    WindowsFixture();
    ~WindowsFixture();

    // Writes a file under the program folder ("LANGUAGE/STRINGS/X.LNG").
    void Write(const QString& relative, const QByteArray& bytes);
    // Loads the language file as the options dialog would store the choice.
    void UseLanguage(const QString& file);

    // Builds every window anew with the texts of the language in use: the
    // table, the options dialog on each page, the password window, the top
    // ten, the translator card of the language, the About box, the splash
    // screen and a message box of each DIALOGS and ERRORS text. Names each
    // by its class and page.
    struct Window {
        QString name;
        QWidget* widget;
    };
    std::vector<Window> BuildWindows();

    platform::ScopedScriptedPlatform os;
    QTemporaryDir folder;

  private:
    std::vector<std::unique_ptr<QWidget>> m_owned;
};
