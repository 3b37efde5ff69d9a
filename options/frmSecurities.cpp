/*
 * Asks for the lock password in a modal window and reports the outcome through the global
 * PasswordAccepted, which CheckPassword reads once the window has closed. The constructor lays out
 * the controls, and InitForm adds the icon and the captions in the language in use, so it has to
 * run before the window is shown. OK closes the window only on a match; accept and reject both end
 * in done.
 */
#include "options/frmSecurities.h"

#include "controls/mdlControls.h"

#include "language/mdlLanguage.h"
#include "options/mdlPasswordHash.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSecurities::frmSecurities(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    // Positions below are absolute within this size: 8 + 265 + 8 = 281 leaves equal side margins,
    // and the buttons end at 84 + 25 = 109, 8 above the bottom.
    setFixedSize(281, 117);

    lblTitleSecurities = MakeTitleLabel(this, QRect(8, 4, 265, 13));

    lblPassword = MakePlainLabel(this, 8, 24);

    txtPassword = new QLineEdit(this);
    txtPassword->setGeometry(8, 40, 265, 21);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

    linSeparatorGray = MakeLine(this, QRect(8, 72, 265, 1), QColor(128, 128, 128));
    linSeparatorWhite = MakeLine(this, QRect(8, 73, 265, 1), Qt::white);

    cmdHelp = MakeButton(this, QRect(8, 84, 25, 25), false, QStringLiteral("?"));
    cmdOK = MakeButton(this, QRect(124, 84, 73, 25), true);
    cmdCancel = MakeButton(this, QRect(200, 84, 73, 25), false);

    connect(cmdOK, &QPushButton::clicked, this, &frmSecurities::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSecurities::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSecurities::cmdHelp_Click);
    txtPassword->setFocus();
}

void frmSecurities::InitForm() {
    setWindowIcon(LoadIconPicture(101));
    SetCaptions();
}

void frmSecurities::SetCaptions() {
    setWindowTitle(Txt("OPTIONS", "Securities"));
    lblTitleSecurities->setText(Txt("OPTIONS", "Password"));
    SetFittedText(lblPassword, Txt("DIALOGS", "Password Needed"));
    cmdOK->setText(Txt("BUTTONS", "OK"));
    cmdCancel->setText(Txt("BUTTONS", "Cancel"));
}

// The four texts go into one arg call, which fills %1 to %4 in a single pass, so a percent sign
// inside a caption is not taken for a placeholder.
void frmSecurities::cmdHelp_Click() {
    // Names the places as the player sees them, in the language in use.
    const QString text = Txt("DIALOGS", "Password Help")
                             .arg(Txt("MENU", "Options"), Txt("OPTIONS", "Securities"),
                                  Txt("BUTTONS", "OK"), Txt("BUTTONS", "Cancel"));
    platform::Platform::Current().MessageBox(this, text, AppTitle, platform::MsgIcon::Information,
                                             platform::MsgButtons::OK);
    txtPassword->setFocus();
}

// With "abc" stored as typed, entering "abc" matches, StorePassword puts the hash in its place and
// the window closes; the next check then verifies against that hash. With a hash or no password
// stored, a match writes nothing.
void frmSecurities::cmdOK_Click() {
    const bool match = PasswordMatches(txtPassword->text(), Password);
    if (match) {
        // A value kept as typed text is replaced by its hashed form once it has opened the lock.
        // The stored text still opens the lock when that write fails.
        if (!Password.isEmpty() && !IsHashedPassword(Password) &&
            !StorePassword(txtPassword->text()))
            platform::Platform::Current().MessageBox(this, Txt("ERRORS", "Settings Not Saved"),
                                                     AppTitle, platform::MsgIcon::Warning,
                                                     platform::MsgButtons::OK);
        PasswordAccepted = true;
        accept();
        return;
    }
    platform::Platform::Current().MessageBox(this, Txt("DIALOGS", "Wrong Password"), AppTitle,
                                             platform::MsgIcon::Error, platform::MsgButtons::OK);
    // Selected, so that the next key typed replaces the wrong text.
    txtPassword->selectAll();
    txtPassword->setFocus();
}

// Esc and the close box reject without passing here; they count as refusals because CheckPassword
// clears the flag before showing the window.
void frmSecurities::cmdCancel_Click() {
    PasswordAccepted = false;
    reject();
}

// cmdOK_Click has finished with the typed text before it calls accept, so emptying the box here
// loses nothing.
void frmSecurities::done(int result) {
    // setText, unlike clear(), also drops the undo history that holds the typed text.
    txtPassword->setText(QString());
    QDialog::done(result);
}
