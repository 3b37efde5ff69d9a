// Save and Open from the table: names, questions, and what a restore does.
#include "table_fixture.h"

#include "storage/mdlAPI.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using platform::MsgAnswer;
using platform::MsgButtons;

// The tests queue answers for the file dialogs and message boxes in f.os, click a label on the
// table, then check the recorded dialogs and boxes along with Credit, Bet and GameMode. A
// TableFixture stands for one run of the program and has its own program folder, while home
// outlives it and is shared by the tests of this class.
class FilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir home; // the player's home and data folders, this test's own
  private slots:
    void initTestCase();
    void saveAndOpenAgain();
    void extensionRule_data();
    void extensionRule();
    void overwriteNoAsksAgain();
    void tamperedFileIsRefused();
    void notAGameFileIsRefused_data();
    void notAGameFileIsRefused();
    void openWithCreditAsksFirst();
    void cancelledDialogsDoNothing();
    void dialogsStartWhereTheGamesAre();
    void typeEntryInThePlayersLanguage_data();
    void typeEntryInThePlayersLanguage();
};

// Qt Test runs this before the other tests, so the folders are redirected before a table exists.
// XDG_DATA_HOME is set as well as HOME because an inherited value would otherwise take precedence
// and lead to the real data folder.
void FilesTest::initTestCase() {
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
}

// Saves a game with credit 50, wipes the table, and opens the file again. The name is typed
// without an extension, so the file to look for afterwards is game.qtg.
void FilesTest::saveAndOpenAgain() {
    TableFixture f;
    f.table->lblNew_Click(); // credit 50
    const QString path = f.folder.filePath(QStringLiteral("game"));
    f.os->fileAnswers = {path};
    f.table->lblSave_Click();
    QCOMPARE(f.os->fileDialogs.size(), size_t(1));
    QCOMPARE(f.os->fileDialogs[0].filter, QStringLiteral("Quintalor Game (*.qtg)"));
    // A program folder of the player's own is where games go first.
    QCOMPARE(f.os->fileDialogs[0].initialDir, f.folder.path());
    const QString saved = path + QStringLiteral(".qtg");
    QCOMPARE(ReadIniString(QStringLiteral("QUINTALOR"), QStringLiteral("437265646974"), QString(),
                           saved),
             QStringLiteral("3530"));

    // With the credit at 0, the 50 checked below can come from nowhere but the file. It also
    // leaves no running game to ask about, hence the check for no message boxes.
    f.table->InitForm(); // no game: credit 0
    f.os->ClearRecords();
    f.os->fileAnswers = {saved};
    f.table->lblOpen_Click();
    QCOMPARE(f.os->fileDialogs[0].initialDir, f.folder.path());
    QVERIFY(f.os->fileDialogs[0].fileMustExist);
    QVERIFY(f.os->boxes.empty());
    QCOMPARE(Credit, Currency::FromUnits(50));
    QCOMPARE(Bet, int16_t(0));
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(f.table->imgCharacter->Picture(), 301);
    QCOMPARE(f.table->imgTitle->Picture(), 0);
    QCOMPARE(f.Info(), QStringLiteral("Place your Bet..."));
    QVERIFY(f.table->imgBet->isEnabled() && f.table->lblSave->isEnabled());
    QCOMPARE(f.table->lblCredit->text(), QStringLiteral("50"));
    // The restored game deals with a first bet of 1.
    f.table->imgDeal_MouseDown(1);
    // Deal was clicked without a bet, so the deal places one itself: bet 0 becomes 1 and credit 50
    // becomes 49.
    QCOMPARE(Bet, int16_t(1));
    QCOMPARE(Credit, Currency::FromUnits(49));
}

void FilesTest::extensionRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "game"
                                  << "game.qtg";
    QTest::newRow("upper case") << "GAME.QTG"
                                << "GAME.QTG";
    QTest::newRow("another extension") << "game.txt"
                                       << "game.txt.qtg";
}

// The extension is added unless the name already ends in it, in either case: GAME.QTG stays as
// typed. A different extension is kept and not replaced, so game.txt becomes game.txt.qtg.
void FilesTest::extensionRule() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    TableFixture f;
    f.table->lblNew_Click();
    f.os->fileAnswers = {f.folder.filePath(typed)};
    f.table->lblSave_Click();
    QVERIFY(QFile::exists(f.folder.filePath(written)));
}

void FilesTest::overwriteNoAsksAgain() {
    TableFixture f;
    f.table->lblNew_Click();
    const QString path = f.folder.filePath(QStringLiteral("old.qtg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me\r\n");
    old.close();
    // No: the dialog comes again; Cancel there ends without writing.
    f.os->fileAnswers = {path, std::nullopt};
    // One answer is enough for two dialogs: No leads back to the file dialog, and the cancel there
    // ends the save before a second question. That gives the two dialogs and one box counted
    // below.
    f.os->messageAnswers = {MsgAnswer::No};
    f.table->lblSave_Click();
    QCOMPARE(f.os->fileDialogs.size(), size_t(2));
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, QStringLiteral("File exists! Overwrite?"));
    QCOMPARE(f.os->boxes[0].buttons, MsgButtons::YesNoCancel);
    // The old bytes must survive intact, so the file may not be truncated before the question is
    // answered.
    QCOMPARE(ReadBytes(path), QByteArray("keep me\r\n"));
    // Yes writes it.
    f.os->fileAnswers = {path};
    f.os->messageAnswers = {MsgAnswer::Yes};
    f.table->lblSave_Click();
    QVERIFY(ReadBytes(path).contains("QUINTALOR"));
}

// Changes a single value in an otherwise valid save. Writing it with WriteIniString keeps the file
// well formed, so the refusal has to come from a check of the contents and not from a failure to
// parse.
void FilesTest::tamperedFileIsRefused() {
    TableFixture f;
    f.table->lblNew_Click();
    const QString path = f.folder.filePath(QStringLiteral("game.qtg"));
    f.os->fileAnswers = {path};
    f.table->lblSave_Click();
    // 3530 is 50; 3930 would be 90.
    WriteIniString(QStringLiteral("QUINTALOR"), QStringLiteral("437265646974"),
                   QStringLiteral("3930"), path);
    // Sets the credit to 0, so a wrongly accepted file would show up as a credit that is not zero.
    f.table->InitForm();
    f.os->ClearRecords();
    f.os->fileAnswers = {path};
    f.table->lblOpen_Click();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text,
             QStringLiteral("Cannot open file: it does not appear a valid Quintalor Game file!"));
    QVERIFY(Credit.IsZero());
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin));
}

void FilesTest::notAGameFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("device") << "device";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "link";
}

// Typed into the Open dialog, a device, a FIFO or a folder is no saved
// game: the usual error, at once, and the game goes on as it was.
void FilesTest::notAGameFileIsRefused() {
    QFETCH(QString, kind);
    TableFixture f;
    f.table->lblNew_Click();
    f.table->imgBet_MouseDown(1); // credit 49, mode 3
    QString path = f.folder.filePath(QStringLiteral("game.qtg"));
    // Each kind is a trap for a plain read: /dev/zero never reaches an end, and opening a FIFO for
    // reading normally waits for a writer that never comes. The link has a proper .qtg name, so
    // the name alone cannot tell it from a save.
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    f.os->fileAnswers = {path};
    f.table->lblOpen_Click();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text,
             QStringLiteral("Cannot open file: it does not appear a valid Quintalor Game file!"));
    QCOMPARE(Credit, Currency::FromUnits(49));
    QCOMPARE(f.table->GameMode, int16_t(ModeBetPlaced));
}

// The save is made at credit 50 and the bet then lowers the running game to 49. The two values
// differ, so a credit of 49 after No shows that nothing was taken from the file.
void FilesTest::openWithCreditAsksFirst() {
    TableFixture f;
    f.table->lblNew_Click();
    const QString path = f.folder.filePath(QStringLiteral("game.qtg"));
    f.os->fileAnswers = {path};
    f.table->lblSave_Click();
    f.table->imgBet_MouseDown(1); // credit 49, mode 3
    f.os->fileAnswers = {path};
    f.os->messageAnswers = {MsgAnswer::No};
    f.table->lblOpen_Click();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, QStringLiteral("Are you sure you want to Quit current hand?"));
    QCOMPARE(Credit, Currency::FromUnits(49));
    QCOMPARE(f.table->GameMode, int16_t(ModeBetPlaced));
}

// No answers are queued, and the scripted dialogs then count as cancelled. One click each on Save
// and Open gives two dialogs, no message box, an unchanged credit and no file in the program
// folder.
void FilesTest::cancelledDialogsDoNothing() {
    TableFixture f;
    f.table->lblNew_Click();
    f.table->lblSave_Click();
    f.table->lblOpen_Click();
    QCOMPARE(f.os->fileDialogs.size(), size_t(2));
    QVERIFY(f.os->boxes.empty());
    QCOMPARE(Credit, Currency::FromUnits(50));
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList());
}

// After a system-wide install the program folder is no place for games:
// both dialogs start in the documents folder, then in the folder of the
// last game opened or saved, in this run and the next.
void FilesTest::dialogsStartWhereTheGamesAre() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Proves that the redirected HOME took effect before folders are created, so the test does not
    // touch the real documents folder.
    QVERIFY(documents.startsWith(home.path()));
    QVERIFY(QDir().mkpath(documents));
    const QString saved = home.filePath(QStringLiteral("games/a.qtg"));
    const QString opened = home.filePath(QStringLiteral("more games/b.qtg"));
    QVERIFY(QDir().mkpath(QFileInfo(saved).path()) && QDir().mkpath(QFileInfo(opened).path()));
    // Returns the start folders of Open and Save, in that order. Clearing the records first is
    // what makes index 0 the Open dialog and index 1 the Save dialog of this call.
    auto startFolders = [](TableFixture& f) {
        f.os->ClearRecords();
        f.table->lblOpen_Click();
        f.table->lblSave_Click();
        return QStringList{f.os->fileDialogs.at(0).initialDir, f.os->fileDialogs.at(1).initialDir};
    };
    // Not the player's: as root another owner, otherwise no write access.
    auto notThePlayers = [](const QTemporaryDir& folder) {
        const QByteArray name = QFile::encodeName(folder.path());
        QVERIFY(geteuid() == 0 ? ::chown(name.constData(), 65534, 65534) == 0
                               : ::chmod(name.constData(), 0555) == 0);
    };
    {
        TableFixture f;
        notThePlayers(f.folder);
        f.table->lblNew_Click();
        // QStringList(2, x) is a list of two equal entries: both dialogs are expected to start in
        // the same folder.
        QCOMPARE(startFolders(f), QStringList(2, documents));

        f.os->fileAnswers = {saved};
        f.table->lblSave_Click();
        QVERIFY(QFile::exists(saved));
        QCOMPARE(startFolders(f), QStringList(2, QFileInfo(saved).path()));

        // The copy gives a valid save in a second folder, so opening it must move the start folder
        // from "games" to "more games".
        QVERIFY(QFile::copy(saved, opened));
        f.os->fileAnswers = {opened};
        // The game still has credit 50, so Open asks before replacing it.
        f.os->messageAnswers = {MsgAnswer::Yes};
        f.table->lblOpen_Click();
        QCOMPARE(Credit, Currency::FromUnits(50));
        QCOMPARE(startFolders(f), QStringList(2, QFileInfo(opened).path()));
        // A file that is no game is no reason to start there next time.
        f.os->fileAnswers = {QStringLiteral("/dev/zero")};
        f.table->lblOpen_Click();
        QCOMPARE(startFolders(f), QStringList(2, QFileInfo(opened).path()));
        // Gives write access back before the fixture ends, since QTemporaryDir needs it to delete
        // what the folder contains.
        QFile::setPermissions(f.folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    {
        // The new fixture resets the program state and has a new program folder, so the remembered
        // folder has to come from preferences kept outside the first one.
        TableFixture f; // the next run
        notThePlayers(f.folder);
        QCOMPARE(startFolders(f), QStringList(2, QFileInfo(opened).path()));
        // Once the remembered folder is gone, the dialogs fall back to documents. The earlier
        // "games" folder still exists but is not chosen, so just the last folder counts.
        QVERIFY(QDir(QFileInfo(opened).path()).removeRecursively());
        QCOMPARE(startFolders(f), QStringList(2, documents));
        QFile::setPermissions(f.folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The pattern is added with one space when the translation lacks it, even if the text already ends
// in a space. A pattern in capitals counts as present and stays as written. Without the key, the
// built-in English text is used.
void FilesTest::typeEntryInThePlayersLanguage_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("filter");
    QTest::newRow("as written") << QByteArray("Game Filter=Quintalor-Spiel (*.qtg)")
                                << "Quintalor-Spiel (*.qtg)";
    // The games stay listed whatever the translation says.
    QTest::newRow("without the pattern")
        << QByteArray("Game Filter=Partita Quintalor ") << "Partita Quintalor (*.qtg)";
    QTest::newRow("pattern in capitals") << QByteArray("Game Filter=Jeu (*.QTG)") << "Jeu (*.QTG)";
    QTest::newRow("missing key") << QByteArray() << "Quintalor Game (*.qtg)";
}

void FilesTest::typeEntryInThePlayersLanguage() {
    QFETCH(QByteArray, file);
    QFETCH(QString, filter);
    TableFixture f;
    // The file name is in capitals while LanguageFile below is in lower case, so on a
    // case-sensitive file system the lookup has to ignore case to find it.
    const QString language = f.folder.filePath(QStringLiteral("LANGUAGE/STRINGS/TEST.LNG"));
    QVERIFY(QDir().mkpath(QFileInfo(language).path()));
    QFile out(language);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[DIALOGS]\r\n" + file + "\r\n");
    // Closing writes out the buffered text, which must be on disk before LoadLanguage reads it.
    out.close();
    LanguageFile = QStringLiteral("test.lng");
    // Has to come after the fixture is built, because its constructor puts the built-in texts
    // back.
    LoadLanguage();
    f.table->lblNew_Click();
    f.table->lblSave_Click();
    f.table->lblOpen_Click();
    // Save was clicked first, so index 0 is its dialog and index 1 is Open's. Both must offer the
    // same entry.
    QCOMPARE(f.os->fileDialogs.size(), size_t(2));
    QCOMPARE(f.os->fileDialogs[0].filter, filter);
    QCOMPARE(f.os->fileDialogs[1].filter, filter);
}

// The table is made of widgets, which need an application object, so this main creates one before
// the tests run.
QTEST_MAIN(FilesTest)
#include "test_files.moc"
