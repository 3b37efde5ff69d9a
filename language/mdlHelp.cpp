/*
 * Opens the help page of the current language in the desktop's program for it, and shows a warning
 * box when a document cannot be shown.
 */
#include "language/mdlHelp.h"

#include "controls/mdlWindowServices.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"

#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

void ShowHelp(QWidget* owner) {
    const QString name = LanguageName(LanguageFile);
    // No language name, no help folder to open.
    if (name.isEmpty()) return;
    OpenDocumentOrSaySo(
        owner, ResolveProgramPath(QStringLiteral("LANGUAGE/HELP/") + name + "/INDEX.HTML"));
}

// True means the key was F1, even if no help page could be opened.
bool HelpKeyPressed(QWidget* owner, QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    ShowHelp(owner);
    return true;
}

void OpenDocumentOrSaySo(QWidget* owner, const QString& path) {
    // The failure may be told after the window that asked has closed.
    OpenDocument(owner, path, [owner = QPointer<QWidget>(owner), path] {
        // The QPointer reads null once the owner is destroyed, so a late failure shows a box
        // without an owner instead of using a dangling pointer.
        platform::Platform::Current().MessageBox(
            owner.data(),
            Txt("ERRORS", "Cannot Show File") + QStringLiteral("\n\n") +
                QDir::toNativeSeparators(QDir::cleanPath(path)),
            AppTitle, platform::MsgIcon::Warning, platform::MsgButtons::OK);
    });
}
