// The Help command: the help page of the language in use, found without
// regard to letter case, handed to the desktop; a page it cannot show is told.

#include "language/mdlHelp.h"
#include "language/mdlLanguage.h"
#include "language_fixture.h"
#include "platform/ScriptedPlatform.h"
#include "rules/mdlGameState.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// A program folder with the English and German help pages, and a page where
// a path built from an empty language name would lead.
struct HelpFolders : ProgramFolderFixture {
    HelpFolders() {
        Write("LANGUAGE/HELP/ENGLISH/INDEX.HTML", "<html></html>");
        Write("LANGUAGE/HELP/German/index.html", "<html></html>");
        Write("LANGUAGE/HELP/INDEX.HTML", "<html></html>");
    }
};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
  private slots:
    void opensTheIndexOfTheLanguageInUse_data() {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("opened"); // relative to the program folder
        QTest::newRow("upper") << "ENGLISH.LNG"
                               << "LANGUAGE/HELP/ENGLISH/INDEX.HTML";
        QTest::newRow("lower") << "english.lng"
                               << "LANGUAGE/HELP/ENGLISH/INDEX.HTML";
        QTest::newRow("mixed on disk") << "german.lng"
                                       << "LANGUAGE/HELP/German/index.html";
        // No help folder: the path is still handed over; the desktop finds nothing.
        QTest::newRow("no help folder") << "klingon.lng"
                                        << "LANGUAGE/HELP/klingon/INDEX.HTML";
    }
    void opensTheIndexOfTheLanguageInUse() {
        QFETCH(QString, languageFile);
        QFETCH(QString, opened);
        HelpFolders dir;
        platform::ScopedScriptedPlatform desk;
        LanguageFile = languageFile;
        ShowHelp(nullptr);
        QCOMPARE(desk->documents.size(), 1);
        QCOMPARE(QDir::cleanPath(desk->documents[0]), QDir::cleanPath(dir.Path(opened)));
        QCOMPARE(LanguageFile, languageFile);
    }

    void opensNothingWithoutALanguageName_data() {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("no language name") << "abcd";
        QTest::newRow("empty") << "";
    }
    void opensNothingWithoutALanguageName() {
        QFETCH(QString, languageFile);
        HelpFolders dir;
        platform::ScopedScriptedPlatform desk;
        LanguageFile = languageFile;
        ShowHelp(nullptr);
        QVERIFY(desk->documents.isEmpty());
    }

    // In the language in use, naming the file so the player can open it by hand.
    void aPageThatCannotBeShownIsTold() {
        HelpFolders dir;
        dir.Write("LANGUAGE/STRINGS/GERMAN.LNG",
                  "[ERRORS]\r\nCannot Show File=Nicht anzuzeigen, bitte selbst \xf6"
                  "ffnen:\r\n");
        platform::ScopedScriptedPlatform desk;
        LanguageFile = "german.lng";
        LoadLanguage();
        ShowHelp(nullptr);
        QVERIFY(desk->boxes.empty());
        desk->documentsFail = true;
        ShowHelp(nullptr);
        ResetLanguage();
        QCOMPARE(desk->boxes.size(), size_t(1));
        QCOMPARE(desk->boxes[0].text,
                 QString::fromUtf8("Nicht anzuzeigen, bitte selbst öffnen:\n\n") +
                     QDir::toNativeSeparators(dir.Path("LANGUAGE/HELP/German/index.html")));
        QCOMPARE(desk->boxes[0].title, AppTitle);
        QCOMPARE(desk->boxes[0].icon, platform::MsgIcon::Warning);
        QCOMPARE(desk->boxes[0].buttons, platform::MsgButtons::OK);
    }
};

QTEST_MAIN(TestHelp)
#include "test_mdlHelp.moc"
