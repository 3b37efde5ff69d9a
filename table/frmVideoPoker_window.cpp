// Keys, moving, minimising, closing and the commands that open windows.
#include "table/frmVideoPoker.h"

#include "language/mdlHelp.h"
#include "language/mdlLanguage.h"
#include "media/frmAboutBox.h"
#include "options/frmOptions.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "records/frmTopTen.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Platform;

namespace {

enum class KeyAction { Deal, Quit, Bet, New, Raise, Take, Card, High, Low, Help };

struct KeyBinding {
    int key;
    bool keypadOnly; // the key counts only from the numeric keypad
    KeyAction action;
    int card; // for KeyAction::Card: the position index 0..4
};

// The key map. The keypad digits arrive as digits only with NumLock on; the
// digits of the main keyboard lack the keypad flag and do nothing, unless the
// player has chosen to hold cards with them.
constexpr KeyBinding KeyMap[] = {
    {Qt::Key_Return, false, KeyAction::Deal, 0}, {Qt::Key_Enter, false, KeyAction::Deal, 0},
    {Qt::Key_Escape, false, KeyAction::Quit, 0}, {Qt::Key_Insert, false, KeyAction::Bet, 0},
    {Qt::Key_N, false, KeyAction::New, 0},       {Qt::Key_R, false, KeyAction::Raise, 0},
    {Qt::Key_T, false, KeyAction::Take, 0},      {Qt::Key_1, true, KeyAction::Card, 0},
    {Qt::Key_2, true, KeyAction::Card, 1},       {Qt::Key_3, true, KeyAction::Card, 2},
    {Qt::Key_4, true, KeyAction::Card, 3},       {Qt::Key_5, true, KeyAction::Card, 4},
    {Qt::Key_Plus, true, KeyAction::High, 0},    {Qt::Key_Minus, true, KeyAction::Low, 0},
    {Qt::Key_F1, false, KeyAction::Help, 0},
};

} // namespace

bool frmVideoPoker::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const KeyBinding* binding = nullptr;
    for (const KeyBinding& b : KeyMap)
        if (b.key == key &&
            (!b.keypadOnly || keypad || (b.action == KeyAction::Card && HoldWithDigitKeys))) {
            binding = &b;
            break;
        }
    if (!binding) return false;
    const int button =
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ? 2 : 1;
    switch (binding->action) {
    case KeyAction::Deal:
        imgDeal_MouseDown(button);
        break;
    case KeyAction::Quit:
        lblQuit_Click();
        break;
    case KeyAction::Bet:
        imgBet_MouseDown(button);
        break;
    case KeyAction::New:
        lblNew_Click();
        break;
    case KeyAction::Raise:
        imgRaise_MouseDown(button);
        break;
    case KeyAction::Take:
        imgTake_MouseDown(button);
        break;
    case KeyAction::Card:
        imgCard_MouseDown(binding->card, button);
        break;
    case KeyAction::High:
        imgHigh_MouseDown(button);
        break;
    case KeyAction::Low:
        imgLow_MouseDown(button);
        break;
    case KeyAction::Help:
        lblHelp_Click();
        break;
    }
    return true;
}

void frmVideoPoker::keyPressEvent(QKeyEvent* e) {
    if (!KeyDown(e->key(), e->modifiers())) QWidget::keyPressEvent(e);
}

// Dragging the borderless window by its surface: the window system moves it
// where it can; otherwise the window follows the mouse itself.
void frmVideoPoker::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    m_dragging = true;
    m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void frmVideoPoker::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - m_dragOffset);
}

void frmVideoPoker::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_dragging = false;
}

void frmVideoPoker::lblMinimizeWindows_Click() {
    showMinimized();
}

void frmVideoPoker::lblQuit_Click() {
    close();
}

void frmVideoPoker::closeEvent(QCloseEvent* e) {
    if (m_closeConfirmed) {
        e->accept();
        return;
    }
    // An action is still running (its pauses let this request in): the
    // request waits until the action has ended, then asks as usual.
    if (Busy) {
        ClosePending = true;
        e->ignore();
        return;
    }
    if (LockStartEnd && !CheckPassword(this)) {
        e->ignore();
        return;
    }
    const bool credit = !Credit.IsZero();
    const MsgAnswer answer = Platform::Current().MessageBox(
        this, credit ? Txt("DIALOGS", "Quit Hand") : Txt("DIALOGS", "Exit Game"), AppTitle,
        credit ? MsgIcon::Warning : MsgIcon::Information, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes) {
        e->ignore();
        return;
    }
    m_closeConfirmed = true;
    e->accept();
}

void frmVideoPoker::BusyEnded() {
    if (!ClosePending) return;
    ClosePending = false;
    // Asked once the handler has fully returned, outside any pause.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void frmVideoPoker::lblScores_Click() {
    if (Busy) return;
    if (LockOther && !CheckPassword(this)) return;
    frmTopTen window(this);
    window.InitForm();
    Platform::Current().ShowModal(&window);
}

void frmVideoPoker::lblOptions_Click() {
    if (Busy) return;
    if (LockOther && !CheckPassword(this)) return;
    BusyScope busy(*this);
    frmOptions dialog(this, [this] { InitForm(); });
    dialog.InitForm();
    Platform::Current().ShowModal(&dialog);
}

void frmVideoPoker::lblAbout_Click() {
    if (Busy) return;
    ShowAboutBox(this);
}

void frmVideoPoker::lblHelp_Click() {
    ShowHelp(this);
}
