/*
 * Works the options dialog through its own controls on a scripted desktop and checks three places:
 * what the controls show, what lands in the in-memory settings, and what reaches the global game
 * state such as MaxBet, Theme and Password. A test sets up an OptionsFixture with its stored
 * values first and makes a Dialog second, because InitForm fills and selects the lists from the
 * state it finds. Pressing OK then leads through the password check, the restart question, the
 * write, the reload and the table's reinitialisation, in that order. The tests stop this chain at
 * different steps and check that nothing after the stop has happened.
 */
#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "language/frmTranslator.h"
#include "options/frmOptions.h"
#include "options/frmSecurities.h"
#include "options/mdlPasswordHash.h"
#include "options/mdlSecurities.h"
#include "options_fixture.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <memory>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The complete set of keys that OK writes. One test compares the number of stored keys with this
// list and then looks up each name, so an extra key fails it as surely as a lacking one. A setting
// added to the dialog must be added here too.
const QStringList FourteenKeys{"Game Settings/Start Credit", "Game Settings/Max Bet",
                               "Game Settings/Max Raise",    "Game Settings/Raise Mode",
                               "Game Settings/Music Mode",   "Game Settings/Sound FX Mode",
                               "Layout/Language File",       "Layout/Theme",
                               "Securities/Password",        "Securities/Apply Password",
                               "Securities/Start End",       "Securities/New Game",
                               "Securities/Save Game",       "Securities/Other"};

// An options dialog without a parent, filled and ready, together with a record of how it called
// back to reinitialise the table.
struct Dialog {
    // The callback holds this object's address, so a Dialog must stay where it was made and not be
    // moved. Members start in declaration order: form is built before the two counters get their
    // first values, which is fine as long as the callback runs later, on OK.
    Dialog()
        : form(std::make_unique<frmOptions>(nullptr, [this] {
              ++reinits;
              // Reading the global inside the callback shows whether the reload came first: a
              // table initialised too early would see the old bet.
              maxBetSeenByTable = MaxBet;
          })) {
        form->InitForm();
    }
    // Confirms the dialog, answering the restart question with answer.
    void PressOK(MsgAnswer answer, platform::ScriptedPlatform& p) {
        // The answer has to be waiting before the click, because the question comes up and is
        // answered inside cmdOK_Click.
        p.messageAnswers.push_back(answer);
        form->cmdOK_Click();
    }
    QComboBox* List(const QString& name) const {
        // Lets a data row name a list by text, since the rows are written before any form exists.
        // A misspelt name makes at() throw, where operator[] would hand back a null list.
        const std::map<QString, QComboBox*> lists{
            {"cmbStartCredit", form->cmbStartCredit}, {"cmbMaxBet", form->cmbMaxBet},
            {"cmbMaxRaise", form->cmbMaxRaise},       {"cmbRaiseMode", form->cmbRaiseMode},
            {"cmbMusicMode", form->cmbMusicMode},     {"cmbSoundFXMode", form->cmbSoundFXMode},
            {"cmbLanguage", form->cmbLanguage},       {"cmbTheme", form->cmbTheme}};
        return lists.at(name);
    }
    std::unique_ptr<frmOptions> form;
    int reinits = 0;
    // No bet is negative, so -1 means that the callback has not run.
    int maxBetSeenByTable = -1;
};

// The loader turns a stored value that matches no entry into the key's
// default; this puts the value in the game state as it stands, so the dialog
// meets it too (a state of another origin, or a loader that lets it through).
void StoreAndForce(OptionsFixture& f, const QString& key, const QString& value) {
    using Setter = std::function<void(const QString&)>;
    // Makes a setter for one of the numeric globals. It refers to the global itself, which
    // outlives the map, and text that is not a number sets 0.
    const auto number = [](int16_t& variable) {
        return Setter([&variable](const QString& v) { variable = int16_t(v.toInt()); });
    };
    const std::map<QString, Setter> setters{
        {"Game Settings/Start Credit", number(StartCredit)},
        {"Game Settings/Max Bet", number(MaxBet)},
        {"Game Settings/Max Raise", number(MaxRaise)},
        {"Game Settings/Raise Mode", number(RaiseMode)},
        {"Game Settings/Music Mode", number(MusicMode)},
        {"Game Settings/Sound FX Mode", number(SoundFXMode)},
        {"Layout/Theme", number(Theme)},
        {"Layout/Language File", [](const QString& v) { LanguageFile = v; }}};
    // The order matters: Store loads the settings and may put a default in the variable, and the
    // setter then overwrites it. With Max Bet "99" the load cannot keep 99, but MaxBet is 99 when
    // the dialog opens. The store still holds "99" as well. A key without a setter, such as one of
    // Securities, throws.
    f.Store({{key, value}});
    setters.at(key)(value);
}

// Gives the texts as shown; the value behind an entry is in its item data and is checked apart.
QStringList Entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Stores storedPassword ("#x": the hashed form of x) with the lock on everything.
void StoreLockOnEverything(OptionsFixture& f, const QString& storedPassword) {
    // mid(1) drops the mark, so "#old" stores the hash of "old" while "old" is stored as plain
    // text and "" stays empty. The salt makes the hash differ from run to run, so tests compare
    // against the stored text or verify it.
    const QString stored =
        storedPassword.startsWith('#') ? HashPassword(storedPassword.mid(1)) : storedPassword;
    f.Store({{"Securities/Password", stored},
             {"Securities/Apply Password", "1"},
             {"Securities/Start End", "1"},
             {"Securities/New Game", "1"},
             {"Securities/Save Game", "1"},
             {"Securities/Other", "1"}});
}

// In a dialog that opened with the lock ticked and its entries empty, sets
// the tick, types the entries and presses OK.
void EnterLock(Dialog& d, OptionsFixture& f, bool tick, const QString& typed,
               const QString& confirm) {
    frmOptions& o = *d.form;
    // These checks prove that the stored lock reached the dialog and that the stored password is
    // not put in the entry. QVERIFY leaves only this helper when it fails; the calling test runs
    // on, with the failure recorded.
    QVERIFY(o.chkApplyPassword->isChecked() && o.chkOther->isChecked());
    QVERIFY(o.txtPassword->text().isEmpty());
    o.chkApplyPassword->setChecked(tick);
    o.txtPassword->setText(typed);
    o.txtConfirm->setText(confirm);
    d.PressOK(MsgAnswer::OK, f.p);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot with a partner ending in _data runs
// once for each row of it, and each run builds its own fixture and dialog.
class TestOptions : public QObject {
    Q_OBJECT
  private slots:
    void selectsTheStoredSetting_data();
    void selectsTheStoredSetting();
    void offersEveryOrdinaryFileAsALanguage();
    void languagesShowTheirOwnNames();
    void musicModeWarnsAndFallsBackToNone_data();
    void musicModeWarnsAndFallsBackToNone();
    void themePreviewFollowsTheList();
    void pageLinksShowOnePage();
    void lockEntriesRefused_data();
    void lockEntriesRefused();
    void lockEntriesClearTheLock_data();
    void lockEntriesClearTheLock();
    void lockEntriesSaved_data();
    void lockEntriesSaved();
    void cancelInTheRestartQuestionSavesNothing();
    void cancelAndEscapeCloseWithoutSaving();
    void helpKeyOpensTheHelpPage();
    void okLeavesTheDigitKeysAlone();
    void okWritesAllFourteenKeysThenReloadsAndReinitialises();
    void failedWriteKeepsTheDialogAndTheGame();
    void listWithoutSelection_data();
    void listWithoutSelection();
    void languageLinkOpensTheCardOfTheChosenLanguage();
};

// The rows show how a stored value finds its entry: by the beginning of the text, without regard
// to case, the first match winning. Where nothing matches, the start credit takes "User Defined"
// and the other lists shown here stay without a selection.
void TestOptions::selectsTheStoredSetting_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("selected"); // empty: no selection
    const QString none;
    QTest::newRow("credit 0") << "Game Settings/Start Credit"
                              << "0"
                              << "cmbStartCredit"
                              << "User Defined";
    // None of "10", "50" and "100" begins with "25", so the credit falls to the first entry.
    QTest::newRow("credit 25, no entry begins so") << "Game Settings/Start Credit"
                                                   << "25"
                                                   << "cmbStartCredit"
                                                   << "User Defined";
    QTest::newRow("credit 5 takes 50") << "Game Settings/Start Credit"
                                       << "5"
                                       << "cmbStartCredit"
                                       << "50";
    // Both "10" and "100" begin with "1"; "10" stands first in the list and wins.
    QTest::newRow("credit 1 takes 10") << "Game Settings/Start Credit"
                                       << "1"
                                       << "cmbStartCredit"
                                       << "10";
    QTest::newRow("credit 100") << "Game Settings/Start Credit"
                                << "100"
                                << "cmbStartCredit"
                                << "100";
    // "20" begins with "2" as well, but the entry "2" comes earlier.
    QTest::newRow("bet 2 is not 20") << "Game Settings/Max Bet"
                                     << "2"
                                     << "cmbMaxBet"
                                     << "2";
    // The bets end at 20, and this list has no entry to catch other values as the start credit
    // has.
    QTest::newRow("bet 99") << "Game Settings/Max Bet"
                            << "99"
                            << "cmbMaxBet" << none;
    QTest::newRow("raise 3") << "Game Settings/Max Raise"
                             << "3"
                             << "cmbMaxRaise"
                             << "3";
    QTest::newRow("raise mode 1") << "Game Settings/Raise Mode"
                                  << "1"
                                  << "cmbRaiseMode"
                                  << "RED/BLACK";
    QTest::newRow("raise mode 7") << "Game Settings/Raise Mode"
                                  << "7"
                                  << "cmbRaiseMode" << none;
    QTest::newRow("sound 1") << "Game Settings/Sound FX Mode"
                             << "1"
                             << "cmbSoundFXMode"
                             << "Beep";
    QTest::newRow("sound default") << "Game Settings/Sound FX Mode"
                                   << "2"
                                   << "cmbSoundFXMode"
                                   << "Wav";
    // The files are listed in lower case, so the name as stored is spelt differently from its
    // entry and must still find it.
    QTest::newRow("language in upper case") << "Layout/Language File"
                                            << "ENGLISH.LNG"
                                            << "cmbLanguage"
                                            << "english.lng";
    QTest::newRow("language by its beginning") << "Layout/Language File"
                                               << "deu"
                                               << "cmbLanguage"
                                               << "deutsch.lng";
    QTest::newRow("language not there") << "Layout/Language File"
                                        << "french.lng"
                                        << "cmbLanguage" << none;
    // The number stored for a theme is the one behind the entry, not its place in the list: 131
    // belongs to the fourth entry.
    QTest::newRow("theme 131") << "Layout/Theme"
                               << "131"
                               << "cmbTheme"
                               << "Natural Flush";
    QTest::newRow("theme 999") << "Layout/Theme"
                               << "999"
                               << "cmbTheme" << none;
}

void TestOptions::selectsTheStoredSetting() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, list);
    QFETCH(QString, selected);
    OptionsFixture f;
    // The state must be in place before the next line, as the dialog selects its entries while it
    // is being made.
    StoreAndForce(f, key, stored);
    Dialog d;
    QComboBox* combo = d.List(list);
    // The index is checked apart from the text, because an entry with an empty text would look the
    // same as no selection in the comparison below.
    QCOMPARE(combo->currentIndex() < 0, selected.isEmpty());
    QCOMPARE(combo->currentText(), selected);
    // An editable list could show a text that belongs to no entry, and the comparison of texts
    // would then prove little.
    QVERIFY(!combo->isEditable());
}

void TestOptions::offersEveryOrdinaryFileAsALanguage() {
    OptionsFixture f;
    Dialog d;
    // Not the subfolder, not the hidden file; lower case and sorted, any extension.
    QCOMPARE(Entries(d.form->cmbLanguage),
             (QStringList{"deutsch.lng", "english.lng", "italiano.txt"}));
    QCOMPARE(Entries(d.form->cmbStartCredit), (QStringList{"User Defined", "10", "50", "100"}));
    // Twenty entries with 20 behind the last: the entry at index i stands for the bet i + 1. Other
    // tests rely on this when they pick index 4 for a bet of 5 or index 9 for 10.
    QCOMPARE(d.form->cmbMaxBet->count(), 20);
    QCOMPARE(d.form->cmbMaxBet->itemData(19).toInt(), 20);
    QCOMPARE(Entries(d.form->cmbTheme),
             (QStringList{"Default Flush", "Classic Flush", "In The Ghetto", "Natural Flush"}));
    // The third theme carries 121, the number that is stored and that the preview shows as its
    // picture.
    QCOMPARE(d.form->cmbTheme->itemData(2).toInt(), 121);
    QCOMPARE(Entries(d.form->cmbMusicMode), (QStringList{"None", "CD Music", "Midi Music"}));
    // With an empty store the music mode is "None", so opening the dialog raises no warning.
    QVERIFY(f.p.boxes.empty());
}

// Checks that a language file is listed by the name in its header, and by its own lower-case file
// name when that name is lacking or not unique. What is handed on is the file name in either case.
void TestOptions::languagesShowTheirOwnNames() {
    // Starts without the usual language files, so the list holds just the ones written below.
    OptionsFixture f(QStringList{});
    const QString strings = f.programFolder.filePath(QStringLiteral("Language/Strings/"));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        // Opened without text mode, so the line ends and the single bytes go to disk exactly as
        // written here.
        QFile file(strings + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("ITALIAN.LNG", "[HEADER]\r\nLanguage=Italiano\r\n");
    // Section and key are found in any letter case, and the blanks around the equals sign and
    // after the name are dropped: the entry reads "Deutsch".
    write("GERMAN.LNG", "[header]\r\nlanguage = Deutsch \r\n");
    // The byte e7 is ç in Latin-1, not valid UTF-8 on its own. The literal is split after it
    // because a hex escape takes all the hex digits that follow, and the "a" of "ais" is one.
    write("french.lng", "[HEADER]\r\nLanguage=Fran\xe7"
                        "ais\r\n");
    write("english.lng", "[HEADER]\r\nLanguage=English\r\n");
    write("x.lng", "[MENU]\r\nNew=X\r\n");               // names no language
    // These two differ only in letter case, which counts as the same name. Both are then shown by
    // file name, so that the player can tell them apart.
    write("y1.lng", "[HEADER]\r\nLanguage=Klingon\r\n"); // two files, one name
    write("y2.lng", "[HEADER]\r\nLanguage=KLINGON\r\n");
    f.Store({{"Layout/Language File", "GERMAN.LNG"}});
    Dialog d;
    QComboBox* list = d.form->cmbLanguage;
    // Sorted by the text shown, not by file: "Deutsch" leads although its file is german.lng.
    QCOMPARE(Entries(list), (QStringList{"Deutsch", "English", QString::fromUtf8("Français"),
                                         "Italiano", "x.lng", "y1.lng", "y2.lng"}));
    QCOMPARE(list->itemData(2).toString(), QStringLiteral("french.lng"));
    QCOMPARE(list->currentText(), QStringLiteral("Deutsch"));

    // The card and the store get the file, not the name shown.
    QString described;
    // Runs in place of the card's modal loop. It must read the file name while the card still
    // exists, and it leaves described empty if another window comes up, so the comparison below
    // fails then.
    f.p.modalHandlers.push_back([&](QDialog* w) {
        if (auto* card = qobject_cast<frmTranslator*>(w)) described = card->sLanguageFile;
        return int(QDialog::Accepted);
    });
    // Index 3 is "Italiano". Its file was written as ITALIAN.LNG, and the card and the store both
    // get it in lower case.
    list->setCurrentIndex(3);
    d.form->lblLanguage_Click();
    QCOMPARE(described, QStringLiteral("italian.lng"));
    d.PressOK(MsgAnswer::OK, f.p);
    QCOMPARE(f.Stored("Layout/Language File"), QStringLiteral("italian.lng"));
}

void TestOptions::musicModeWarnsAndFallsBackToNone_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");
    QTest::newRow("CD") << "1"
                        << "CD Music";
    QTest::newRow("MIDI") << "2"
                          << "Midi Music";
}

void TestOptions::musicModeWarnsAndFallsBackToNone() {
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    OptionsFixture f;
    // Plain Store is enough here: 1 and 2 are entries of the list, so the loader lets them
    // through.
    f.Store({{"Game Settings/Music Mode", stored}});
    Dialog d;
    // The warning came up while the dialog was being filled, before the player touched anything.
    QCOMPARE(int(f.p.boxes.size()), 1);
    QCOMPARE(f.p.boxes[0].text, QStringLiteral("Feature not yet implemented!"));
    // The title names the entry that was refused, although the list has already gone back to
    // "None".
    QCOMPARE(f.p.boxes[0].title, AppTitle + " [" + entry + "]");
    QCOMPARE(f.p.boxes[0].icon, MsgIcon::Warning);
    QCOMPARE(f.p.boxes[0].buttons, MsgButtons::OK);
    QCOMPARE(d.form->cmbMusicMode->currentIndex(), 0);

    // Picking it by hand warns as well.
    d.form->cmbMusicMode->setCurrentIndex(2);
    // Two boxes, not three: the step back to "None" changes the selection again but must not warn.
    QCOMPARE(int(f.p.boxes.size()), 2);
    QCOMPARE(f.p.boxes[1].title, AppTitle + " [Midi Music]");
    QCOMPARE(d.form->cmbMusicMode->currentIndex(), 0);

    d.PressOK(MsgAnswer::OK, f.p);
    // OK writes what the list shows, so the stored 1 or 2 is replaced by 0 without the player
    // having chosen "None".
    QCOMPARE(f.Stored("Game Settings/Music Mode"), QStringLiteral("0"));
    QCOMPARE(MusicMode, int16_t(0));
}

void TestOptions::themePreviewFollowsTheList() {
    OptionsFixture f;
    // 121 is neither the first theme nor the default 101, so a preview that ignored the setting
    // would show.
    f.Store({{"Layout/Theme", "121"}});
    Dialog d;
    QCOMPARE(d.form->picTheme->Picture(), 121); // at once, on opening
    d.form->cmbTheme->setCurrentIndex(3);
    QCOMPARE(d.form->picTheme->Picture(), 131);
    d.form->cmbTheme->setCurrentIndex(0);
    QCOMPARE(d.form->picTheme->Picture(), 101);
    QVERIFY(d.form->picTheme->HasPicture());

    // A second desktop, store and program folder, made while the first still exist. Locals end in
    // reverse order, so e and g are gone before d and f.
    OptionsFixture g;
    StoreAndForce(g, "Layout/Theme", "7");
    Dialog e;
    // No theme has the number 7, so the list has no selection and the preview falls to picture 0
    // rather than keeping 7.
    QCOMPARE(e.form->picTheme->Picture(), 0);
}

void TestOptions::pageLinksShowOnePage() {
    OptionsFixture f;
    Dialog d;
    frmOptions& o = *d.form;
    // A child widget is not visible until its window is shown, and the page checks below ask for
    // isVisible.
    o.show();
    const std::array<QWidget*, 3> pages{o.fraGameSettings, o.fraLayout, o.fraSecurities};
    const std::array<clsLinkLabel*, 3> links{o.lblGameSettings, o.lblLayout, o.lblSecurities};
    // Taken from the form's own palette, so the test holds under whatever colours the style
    // brings.
    const QColor highlight = o.palette().color(QPalette::Highlight);
    // The round leaves page 0 and returns to it, which shows that a page can be hidden and brought
    // back and that its link changes colour both ways.
    for (int shown : {0, 2, 1, 0}) {
        QTest::mouseClick(links[shown], Qt::LeftButton);
        QCOMPARE(o.CurrentPage(), shown);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages[i]->isVisible(), i == shown);
            QCOMPARE(links[i]->palette().color(QPalette::WindowText),
                     i == shown ? QColor(0, 0, 255) : highlight);
        }
    }
    QCOMPARE(o.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(o.lblTitleSecurities->text(), QStringLiteral("Securities"));
    QCOMPARE(o.chkApplyPassword->text(), QStringLiteral("Apply Password on..."));
    QCOMPARE(o.lblLanguage->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(o.txtPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(o.txtConfirm->echoMode(), QLineEdit::Password);
}

// A ticked lock is accepted with two equal, non-empty entries, or with both empty when a password
// is already stored. Each row breaks this in one way.
void TestOptions::lockEntriesRefused_data() {
    QTest::addColumn<QString>("storedPassword"); // "#x": the hashed form of x
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("confirm");
    const auto row = [](const char* name, const char* stored, const char* typed,
                        const char* confirm) {
        QTest::newRow(name) << QString(stored) << QString(typed) << QString(confirm);
    };
    // Both empty means "keep the stored password", and here there is none to keep; the lock would
    // stand without a password.
    row("both empty, nothing stored", "", "", "");
    row("letter case differs", "#old", "Secret", "secret");
    row("confirm left empty", "", "abc", "");
    // An empty first entry does not count as "keep the old one" once something is typed in the
    // second.
    row("only confirm typed", "#old", "", "abc");
}

void TestOptions::lockEntriesRefused() {
    QFETCH(QString, storedPassword);
    QFETCH(QString, typed);
    QFETCH(QString, confirm);
    OptionsFixture f;
    StoreLockOnEverything(f, storedPassword);
    // A copy taken after the fixture's own store, so that a change to any key shows in the
    // comparison below.
    const auto before = f.p.settings;
    Dialog d;
    EnterLock(d, f, true, typed, confirm);

    frmOptions& o = *d.form;
    // The one box is the refusal. The entries are checked before the restart question, which is
    // therefore not asked.
    QCOMPARE(f.p.boxes.size(), size_t(1));
    QCOMPARE(f.p.boxes[0].text, QStringLiteral("Can't save! Confirm Password, please..."));
    QCOMPARE(f.p.boxes[0].title, AppTitle);
    QCOMPARE(f.p.boxes[0].icon, MsgIcon::Warning);
    // The dialog turns to the Securities page, where the entries to correct are.
    QCOMPARE(o.CurrentPage(), 2);
    QCOMPARE(f.p.settings, before);
    QCOMPARE(d.reinits, 0);
    // Rejected is also what a QDialog reports before it is closed, so this says only that OK did
    // not accept.
    QCOMPARE(o.result(), int(QDialog::Rejected));
    QCOMPARE(o.txtPassword->text(), typed); // still open with its entries
}

void TestOptions::lockEntriesClearTheLock_data() {
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("lock cleared empties everything")
        << QStringLiteral("#old") << QStringLiteral("abc") << QStringLiteral("abc");
}

// Unticking the lock wins over the entries: "abc" is typed twice and correctly, yet no password is
// stored and the five ticks are written as "0".
void TestOptions::lockEntriesClearTheLock() {
    QFETCH(QString, storedPassword);
    QFETCH(QString, typed);
    QFETCH(QString, confirm);
    OptionsFixture f;
    StoreLockOnEverything(f, storedPassword);
    Dialog d;
    EnterLock(d, f, false, typed, confirm);

    frmOptions& o = *d.form;
    QCOMPARE(o.result(), int(QDialog::Accepted));
    QVERIFY(o.txtPassword->text().isEmpty() && o.txtConfirm->text().isEmpty());
    const QString now = f.Stored("Securities/Password");
    // Kept beside the next check so that a failure tells a password stored as typed from an old
    // hash left behind.
    QVERIFY(now != typed);
    QVERIFY(now.isEmpty());
    for (const char* k : {"Apply Password", "Start End", "New Game", "Save Game", "Other"})
        QCOMPARE(f.Stored(QStringLiteral("Securities/") + k), QStringLiteral("0"));
    // The globals are off too, which shows that the reload followed the write.
    QVERIFY(!ApplyPassword && !LockOther);
    QVERIFY(!o.chkStartEnd->isChecked() && !o.chkNewGame->isChecked() &&
            !o.chkSaveGame->isChecked() && !o.chkOther->isChecked());
}

void TestOptions::lockEntriesSaved_data() {
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("opensWith"); // after saving
    const auto row = [](const char* name, const char* stored, const char* typed,
                        const char* confirm, const char* opensWith) {
        QTest::newRow(name) << QString(stored) << QString(typed) << QString(confirm)
                            << QString(opensWith);
    };
    // The last text of each row is what must open the lock afterwards: the new password where one
    // was typed, the old one where both entries stayed empty.
    row("new password", "", "New Pass", "New Pass", "New Pass");
    row("new password replaces the old", "#old", "New Pass", "New Pass", "New Pass");
    row("both empty keep the stored one", "#old", "", "", "old");
    // A password still stored as plain text must survive an OK as well as a hashed one does.
    row("both empty keep a plain stored one", "old", "", "", "old");
}

void TestOptions::lockEntriesSaved() {
    QFETCH(QString, storedPassword);
    QFETCH(QString, typed);
    QFETCH(QString, confirm);
    QFETCH(QString, opensWith);
    OptionsFixture f;
    StoreLockOnEverything(f, storedPassword);
    Dialog d;
    EnterLock(d, f, true, typed, confirm);

    frmOptions& o = *d.form;
    QCOMPARE(o.result(), int(QDialog::Accepted));
    QVERIFY(o.txtPassword->text().isEmpty() && o.txtConfirm->text().isEmpty());
    const QString now = f.Stored("Securities/Password");
    // One check with two uses: a typed password must not be stored as plain text, and with empty
    // entries the stored one must not be overwritten by "".
    QVERIFY(now != typed);
    QCOMPARE(f.Stored("Securities/Apply Password"), QStringLiteral("1"));
    // The game compares against this global, so it has to hold the new stored text at once, not
    // after the next start.
    QCOMPARE(Password, now);
    // The lock opens with the expected password, and with nothing else.
    f.p.modalHandlers.push_back([&](QDialog* w) {
        // CheckPassword opens its window modally, and the handler queued just before the call
        // plays the player's part in it.
        auto* s = qobject_cast<frmSecurities*>(w);
        s->txtPassword->setText(opensWith);
        s->cmdOK_Click();
        return s->result();
    });
    QVERIFY(CheckPassword());
    f.p.modalHandlers.push_back([&](QDialog* w) {
        auto* s = qobject_cast<frmSecurities*>(w);
        s->txtPassword->setText(opensWith + "x");
        s->cmdOK_Click();
        // A wrong password leaves the window open after OK, so Cancel is needed to end it with a
        // result.
        s->cmdCancel_Click();
        return s->result();
    });
    QVERIFY(!CheckPassword());
}

void TestOptions::cancelInTheRestartQuestionSavesNothing() {
    OptionsFixture f;
    f.Store({{"Game Settings/Max Bet", "5"}});
    // Taken while the bet is 5, so the later comparison covers the bet as well as the theme.
    const auto before = f.p.settings;
    Dialog d;
    d.form->cmbMaxBet->setCurrentIndex(9);
    d.form->cmbTheme->setCurrentIndex(2);
    d.PressOK(MsgAnswer::Cancel, f.p);

    // Just the question: Cancel here must not lead to a second message.
    QCOMPARE(f.p.boxes.size(), size_t(1));
    QCOMPARE(f.p.boxes[0].text,
             QStringLiteral("Quintalor needs to be restarted! Restart the application now?"));
    QCOMPARE(f.p.boxes[0].title, AppTitle);
    QCOMPARE(f.p.boxes[0].icon, MsgIcon::Information);
    QCOMPARE(f.p.boxes[0].buttons, MsgButtons::OKCancel);
    // The question is asked before the write and the reload. Cancel therefore leaves the store,
    // the global and the table untouched, while the dialog keeps the bet of 10 that was picked.
    QCOMPARE(f.p.settings, before);
    QCOMPARE(MaxBet, int16_t(5));
    QCOMPARE(d.reinits, 0);
    QCOMPARE(d.form->result(), int(QDialog::Rejected));
    QCOMPARE(d.form->cmbMaxBet->currentText(), QStringLiteral("10")); // entries kept
}

// Two ways out, each in a block with its own dialog. The store and the boxes are checked once at
// the end for both.
void TestOptions::cancelAndEscapeCloseWithoutSaving() {
    OptionsFixture f;
    const auto before = f.p.settings;
    {
        Dialog d;
        d.form->show();
        d.form->cmbMaxBet->setCurrentIndex(0);
        QTest::mouseClick(d.form->cmdCancel, Qt::LeftButton);
        QVERIFY(!d.form->isVisible());
        QCOMPARE(d.form->result(), int(QDialog::Rejected));
    }
    {
        Dialog d;
        // The form has to be visible first, or the check that Esc hides it would pass without the
        // key doing anything.
        d.form->show();
        d.form->txtPassword->setText("abc");
        QTest::keyClick(d.form.get(), Qt::Key_Escape);
        QVERIFY(!d.form->isVisible());
        // A password typed and then abandoned must not stay behind in the hidden form.
        QVERIFY(d.form->txtPassword->text().isEmpty());
        QCOMPARE(d.reinits, 0);
    }
    QCOMPARE(f.p.settings, before);
    QVERIFY(f.p.boxes.empty());
}

// F1 from whichever control has the focus; the dialog stays as it was.
void TestOptions::helpKeyOpensTheHelpPage() {
    OptionsFixture f;
    // Set straight in the global, because the help page follows the language in use: the extension
    // is dropped and "deutsch" becomes the folder under HELP.
    LanguageFile = QStringLiteral("deutsch.lng");
    Dialog d;
    d.form->show();
    // A list, a text entry and a button each treat keys in their own way; F1 has to get past all
    // three to the dialog.
    for (QWidget* focus :
         {static_cast<QWidget*>(d.form->cmbMaxBet), static_cast<QWidget*>(d.form->txtPassword),
          static_cast<QWidget*>(d.form->cmdOK)})
        QTest::keyClick(focus, Qt::Key_F1);
    QCOMPARE(f.p.documents.size(), 3);
    // Only the end is compared, since the program folder is a temporary one, and without case,
    // since its folders are spelt in mixed case.
    for (const QString& page : f.p.documents)
        QVERIFY2(page.endsWith("LANGUAGE/HELP/deutsch/INDEX.HTML", Qt::CaseInsensitive),
                 qPrintable(page));
    QVERIFY(d.form->isVisible());
    QVERIFY(f.p.boxes.empty());
    QCOMPARE(d.reinits, 0);
}

// The Advisor's window sets it; the dialog neither shows nor writes it, and
// the reload after OK keeps it.
void TestOptions::okLeavesTheDigitKeysAlone() {
    OptionsFixture f;
    f.Store({{"Game Settings/Hold With Digit Keys", "1"}});
    // Makes sure the setting is on before OK; otherwise the last check could not tell a kept value
    // from one never loaded.
    QVERIFY(HoldWithDigitKeys);
    Dialog d;
    d.PressOK(MsgAnswer::OK, f.p);
    // The table was reinitialised once, so the save went all the way through and the setting had
    // its chance to be lost.
    QCOMPARE(d.reinits, 1);
    QCOMPARE(f.Stored("Game Settings/Hold With Digit Keys"), QStringLiteral("1"));
    QVERIFY(HoldWithDigitKeys);
}

void TestOptions::okWritesAllFourteenKeysThenReloadsAndReinitialises() {
    OptionsFixture f; // an empty store: every list shows its default
    Dialog d;
    frmOptions& o = *d.form;
    // Indexes, not values: for the lists of numbers 0 gives credit "0", 4 gives bet "5" and 2
    // gives raise "3". The music mode is left alone and must be written all the same.
    o.cmbStartCredit->setCurrentIndex(0);
    o.cmbMaxBet->setCurrentIndex(4);
    o.cmbMaxRaise->setCurrentIndex(2);
    o.cmbRaiseMode->setCurrentIndex(1);
    o.cmbSoundFXMode->setCurrentIndex(1);
    o.cmbLanguage->setCurrentIndex(0);
    o.cmbTheme->setCurrentIndex(3);
    o.chkApplyPassword->setChecked(true);
    o.chkNewGame->setChecked(true);
    o.txtPassword->setText("pw");
    o.txtConfirm->setText("pw");
    d.PressOK(MsgAnswer::OK, f.p);

    // One write of the store: a crash leaves all the new values or none.
    QCOMPARE(f.p.settingsWrites, 1);
    QCOMPARE(f.p.settings.keys().size(), FourteenKeys.size());
    for (const QString& key : FourteenKeys)
        QVERIFY2(f.p.settings.contains(key), qPrintable(key));
    QCOMPARE(f.Stored("Game Settings/Start Credit"), QStringLiteral("0"));
    QCOMPARE(f.Stored("Game Settings/Max Bet"), QStringLiteral("5"));
    QCOMPARE(f.Stored("Game Settings/Max Raise"), QStringLiteral("3"));
    QCOMPARE(f.Stored("Game Settings/Raise Mode"), QStringLiteral("1"));
    QCOMPARE(f.Stored("Game Settings/Music Mode"), QStringLiteral("0"));
    QCOMPARE(f.Stored("Game Settings/Sound FX Mode"), QStringLiteral("1"));
    QCOMPARE(f.Stored("Layout/Language File"), QStringLiteral("deutsch.lng"));
    QCOMPARE(f.Stored("Layout/Theme"), QStringLiteral("131"));
    // The hash has a random salt, so it cannot be compared with a fixed text and is verified
    // instead.
    QVERIFY(VerifyHashedPassword("pw", f.Stored("Securities/Password")));
    QCOMPARE(f.Stored("Securities/Apply Password"), QStringLiteral("1"));
    QCOMPARE(f.Stored("Securities/Start End"), QStringLiteral("0"));
    QCOMPARE(f.Stored("Securities/New Game"), QStringLiteral("1"));
    QCOMPARE(f.Stored("Securities/Save Game"), QStringLiteral("0"));
    QCOMPARE(f.Stored("Securities/Other"), QStringLiteral("0"));

    // Reloaded before the table was initialised again, then closed.
    QCOMPARE(d.reinits, 1);
    // The bet as the callback saw it: 5 is the new value, so the reload had run by then.
    QCOMPARE(d.maxBetSeenByTable, 5);
    QCOMPARE(Theme, int16_t(131));
    // The picture on the table follows the theme as part of the same OK.
    QCOMPARE(TablePicture, int16_t(131));
    QCOMPARE(LanguageFile, QStringLiteral("deutsch.lng"));
    QVERIFY(LockNewGame && !LockOther);
    QCOMPARE(o.result(), int(QDialog::Accepted));

    // Unchanged entries still ask and still reinitialise the table.
    Dialog again;
    const auto saved = f.p.settings;
    // Drops the box of the first OK, so that the count below is of the second dialog alone.
    f.p.ClearRecords();
    again.PressOK(MsgAnswer::OK, f.p);
    QCOMPARE(f.p.boxes.size(), size_t(1));
    QCOMPARE(again.reinits, 1);
    // Equality includes the password. Its entries were empty this time, so the very same hash must
    // be there; hashing "pw" again would give another text.
    QCOMPARE(f.p.settings, saved);
}

void TestOptions::failedWriteKeepsTheDialogAndTheGame() {
    OptionsFixture f;
    f.Store({{"Game Settings/Max Bet", "5"}});
    const auto before = f.p.settings;
    // Switched on after the bet of 5 is in the store, so the failing write is the dialog's own.
    f.p.settingsWriteFails = true;
    Dialog d;
    frmOptions& o = *d.form;
    o.cmbMaxBet->setCurrentIndex(9);
    o.chkApplyPassword->setChecked(true);
    o.chkStartEnd->setChecked(true);
    o.txtPassword->setText("pw");
    o.txtConfirm->setText("pw");
    d.PressOK(MsgAnswer::OK, f.p);

    // The attempt is counted although it failed, which shows that the dialog tried once and did
    // not repeat it.
    QCOMPARE(f.p.settingsWrites, 1);
    QCOMPARE(f.p.boxes.size(), size_t(2)); // the restart question, then the failure
    QCOMPARE(f.p.boxes[1].text,
             QStringLiteral("Cannot save the settings: the settings file could not be written."));
    QCOMPARE(f.p.boxes[1].title, AppTitle);
    QCOMPARE(f.p.boxes[1].icon, MsgIcon::Warning);
    // Nothing seems set that is not stored: the game and its lock are as they were.
    QCOMPARE(f.p.settings, before);
    QCOMPARE(MaxBet, int16_t(5));
    // The new lock must not be in force in memory: the player would face a password that the store
    // does not know.
    QVERIFY(!ApplyPassword && !LockStartEnd && Password.isEmpty());
    QCOMPARE(d.reinits, 0);
    QCOMPARE(o.result(), int(QDialog::Rejected));
    QCOMPARE(o.txtPassword->text(), QStringLiteral("pw")); // open with its entries

    // Once the store can be written, OK saves them.
    f.p.settingsWriteFails = false;
    // The same dialog and the same entries, with nothing typed again; this works only because the
    // failure left them in place.
    d.PressOK(MsgAnswer::OK, f.p);
    QCOMPARE(f.Stored("Game Settings/Max Bet"), QStringLiteral("10"));
    QVERIFY(ApplyPassword && LockStartEnd);
    QVERIFY(VerifyHashedPassword("pw", Password));
    QCOMPARE(o.result(), int(QDialog::Accepted));
}

// What OK writes for a list without a selection: the key's default for the numeric settings, but
// the stored name unchanged for the language. The start credit has no row, since "User Defined"
// catches all its values.
void TestOptions::listWithoutSelection_data() {
    QTest::addColumn<QStringList>("languageFiles");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    const QStringList files{"ENGLISH.LNG", "Deutsch.lng"};
    // 50 is above the highest bet and becomes 20, not the 5 that matches its beginning.
    QTest::newRow("max bet") << files << "Game Settings/Max Bet"
                             << "50"
                             << "20";
    QTest::newRow("max raise") << files << "Game Settings/Max Raise"
                               << "9"
                               << "5";
    QTest::newRow("raise mode") << files << "Game Settings/Raise Mode"
                                << "4"
                                << "0";
    QTest::newRow("sound mode") << files << "Game Settings/Sound FX Mode"
                                << "-1"
                                << "2";
    QTest::newRow("music mode") << files << "Game Settings/Music Mode"
                                << "3"
                                << "0";
    // 102 lies next to a real theme number but is none, so the default 101 is written.
    QTest::newRow("theme") << files << "Layout/Theme"
                           << "102"
                           << "101";
    // The capitals stay. An entry picked from the list would be written in lower case, so this
    // shows that the name was carried over and not rebuilt.
    QTest::newRow("language not offered keeps its name") << files << "Layout/Language File"
                                                         << "FRENCH.LNG"
                                                         << "FRENCH.LNG";
    QTest::newRow("empty language name stays empty") << files << "Layout/Language File"
                                                     << ""
                                                     << "";
    // With no file to offer the list is empty, and the name must still not be replaced by "".
    QTest::newRow("empty language folder keeps the name") << QStringList{} << "Layout/Language File"
                                                          << "ENGLISH.LNG"
                                                          << "ENGLISH.LNG";
}

void TestOptions::listWithoutSelection() {
    QFETCH(QStringList, languageFiles);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    OptionsFixture f(languageFiles);
    StoreAndForce(f, key, stored);
    Dialog d;
    d.PressOK(MsgAnswer::OK, f.p);
    // A list without a selection is no reason to refuse: OK goes through and the dialog closes.
    QCOMPARE(d.form->result(), int(QDialog::Accepted));
    QCOMPARE(f.Stored(key), written);
}

void TestOptions::languageLinkOpensTheCardOfTheChosenLanguage() {
    OptionsFixture f;
    Dialog d;
    QString described;
    f.p.modalHandlers.push_back([&](QDialog* w) {
        if (auto* card = qobject_cast<frmTranslator*>(w)) described = card->sLanguageFile;
        return int(QDialog::Accepted);
    });
    // The link is on the Layout page, which has to be in front for the click to reach it.
    d.form->ShowPage(1);
    // The fixture's third file in sorted order, and not the default language, so the card must
    // take its file from the list.
    d.form->cmbLanguage->setCurrentIndex(2);
    d.form->show();
    QTest::mouseClick(d.form->lblLanguage, Qt::LeftButton);
    // One window and no other was opened by the click.
    QCOMPARE(f.p.modalDialogs, QStringList{"frmTranslator"});
    QCOMPARE(described, QStringLiteral("italiano.txt"));
    QVERIFY(f.p.settings.isEmpty()); // choosing is not saving
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOptions)
#include "test_options.moc"
