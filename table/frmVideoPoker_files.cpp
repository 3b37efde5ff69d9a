// Save and Open: the commands with their dialogs and questions.
#include "table/frmVideoPoker.h"

#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/Int16.h"
#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"
#include "storage/GameFolders.h"
#include "storage/mdlSavedGame.h"

#include <QFileInfo>

using platform::FileDialogOptions;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Platform;

namespace {
// The dialogs' one type entry in the player's words; the pattern is the
// game's own, so a translation that leaves it out still lists the games.
QString GameFilter() {
    // A label without the pattern gets it appended, and an empty one becomes just "(*.qtg)". The
    // comparison ignores case, so "(*.QTG)" is not doubled.
    const QString pattern = QStringLiteral("(*.qtg)");
    QString label = Txt("DIALOGS", "Game Filter").trimmed();
    if (!label.contains(pattern, Qt::CaseInsensitive))
        label = (label + QLatin1Char(' ') + pattern).trimmed();
    return label;
}
} // namespace

// Only the credit is passed on; bet, cards and mode are not part of a saved game.
void frmVideoPoker::SaveGameFile(const QString& path) {
    WriteGameFile(path, Credit);
}

// The file is read and checked before anything on the table changes, so each early return leaves
// the running game as it was. An unusable file ends quietly, a corrupted one with a message.
void frmVideoPoker::LoadGameFile(const QString& path) {
    const SavedGameCheck check = ReadGameFile(path);
    if (check.status == SavedGameCheck::Unusable) return;
    if (check.status == SavedGameCheck::Corrupted) {
        Platform::Current().MessageBox(this, Txt("ERRORS", "Corrupted File"), AppTitle,
                                       MsgIcon::Error, MsgButtons::OK);
        return;
    }
    // Comes before the question, so the folder is remembered even when the player then keeps the
    // current game.
    RememberGameFolder(path);
    // Asks only when there is credit to lose; any answer but Yes keeps it.
    if (Credit > Currency() &&
        Platform::Current().MessageBox(this, Txt("DIALOGS", "Quit Hand"), AppTitle,
                                       MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Credit, bet and mode are set before ShowCardBacks, which lets events run. Payouts are worked
    // out after the bet is 0 and before the labels that show them, and the controls follow the new
    // mode last.
    Credit = check.credit;
    Bet = 0;
    imgCharacter->SetPicture(DealerCalm);
    SetInfo(Txt("MESSAGES", "Place Bet"));
    imgTitle->Clear();
    GameMode = ModePlaceBet;
    ShowCardBacks(1, 5);
    ShowHoldMarkers(true);
    UpdatePayouts();
    UpdateCreditLabels();
    ShowCreditLevel();
    RefreshControls();
}

void frmVideoPoker::lblSave_Click() {
    // No answers past an overflow of the signature: the command ends quietly.
    try {
        RunSaveCommand();
    } catch (const Overflow16&) {
    }
}

void frmVideoPoker::RunSaveCommand() {
    // A No to the overwrite question shows the dialog again, so the player
    // can choose another name.
    for (;;) {
        // Checked afresh on every round, as is the password when saving is locked: a No to
        // overwriting passes both again.
        if (Busy) return;
        if (LockSaveGame && !CheckPassword(this)) return;
        FileDialogOptions options;
        options.filter = GameFilter();
        options.initialDir = SaveDialogFolder();
        const std::optional<QString> chosen = Platform::Current().SaveFileDialog(this, options);
        if (!chosen || chosen->isEmpty()) return;
        QString path = *chosen;
        // Done before the check for an existing file, so the question concerns the name really
        // written: "a.QTG" stays, "a.txt" becomes "a.txt.qtg".
        if (path.right(4).toLower() != QStringLiteral(".qtg")) path += QStringLiteral(".qtg");
        if (QFileInfo::exists(path)) {
            const MsgAnswer answer =
                Platform::Current().MessageBox(this, Txt("DIALOGS", "Overwrite"), AppTitle,
                                               MsgIcon::Warning, MsgButtons::YesNoCancel);
            if (answer == MsgAnswer::Cancel) return;
            if (answer == MsgAnswer::No) continue;
        }
        SaveGameFile(path);
        // If no file stands there after the write, the folder is not remembered.
        if (QFileInfo(path).isFile()) RememberGameFolder(path);
        return;
    }
}

// Qt does not support exceptions leaving a slot, so an overflow is caught here and ends the
// command without a message.
void frmVideoPoker::lblOpen_Click() {
    try {
        RunOpenCommand();
    } catch (const Overflow16&) {
    }
}

void frmVideoPoker::RunOpenCommand() {
    if (Busy) return;
    // Opening a game replaces the credit just as a new game would, so the lock on new games covers
    // it too.
    if (LockNewGame && !CheckPassword(this)) return;
    FileDialogOptions options;
    options.filter = GameFilter();
    options.initialDir = OpenDialogFolder();
    options.fileMustExist = true;
    const std::optional<QString> chosen = Platform::Current().OpenFileDialog(this, options);
    if (!chosen || chosen->isEmpty()) return;
    LoadGameFile(*chosen);
}
