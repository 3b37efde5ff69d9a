// The translator card: HEADER entries of the described file, captions of the
// language in use, the picture, and closing.

#include "controls/clsPicture.h"
#include "language/frmTranslator.h"
#include "language/mdlLanguage.h"
#include "language_fixture.h"
#include "platform/ScriptedPlatform.h"
#include "rules/mdlGameState.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Most tests write a language file into a temporary program folder, hand its name to InitForm()
// and read the card's labels. The folder fixture has to come before InitForm(), which looks the
// file up there.
class TestTranslator : public QObject {
    Q_OBJECT
  private slots:
    // The language in use is global, so one test's captions would otherwise carry over into the
    // next.
    void init() { ResetLanguage(); }

    void headerEntries_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lastUpdate");
        QTest::newRow("full header")
            << QByteArray("[HEADER]\r\nAuthor=Ann Vale\r\nLanguage=English\r\nVersion=2.1\r\n"
                          "Last Update=1 May 2026\r\n[MENU]\r\nNew=New\r\n")
            << "Ann Vale"
            << "English (v2.1)"
            << "1 May 2026";
        // Section and key are found in lower case and with bare line feeds. A missing Version
        // counts as 1.0, and a missing Author leaves the name empty.
        QTest::newRow("no version") << QByteArray("[header]\nlanguage=Deutsch\n") << ""
                                    << "Deutsch (v1.0)"
                                    << "";
        // A Version that is present but empty is kept as it is; the default of 1.0 stands in only
        // for a missing entry.
        QTest::newRow("empty version") << QByteArray("[HEADER]\nLanguage=X\nVersion=\n") << ""
                                       << "X (v)"
                                       << "";
        // The version is appended even when there is no language name, hence the leading space.
        QTest::newRow("no header") << QByteArray("[MENU]\r\nNew=Neu\r\n") << ""
                                   << " (v1.0)"
                                   << "";
        // Byte E7 is the c with cedilla in Windows-1252. The literal is split after it because the
        // following "a" is a hex digit and would be read as part of the escape.
        QTest::newRow("windows-1252") << QByteArray("[HEADER]\nLanguage=Fran\xE7"
                                                    "ais\n")
                                      << "" << QString::fromUtf8("Français (v1.0)") << "";
    }
    void headerEntries() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, lastUpdate);
        ProgramFolderFixture dir;
        // Stored in upper case but asked for in lower case below, so the lookup has to ignore
        // case.
        dir.Write("LANGUAGE/STRINGS/TEST.LNG", file);
        frmTranslator card;
        // The options dialog lists the file in lower case.
        card.InitForm("test.lng");
        // The name is kept as it was passed in, not as it is spelled on disk.
        QCOMPARE(card.sLanguageFile, QString("test.lng"));
        QCOMPARE(card.lblName->text(), name);
        QCOMPARE(card.lblLanguage->text(), language);
        QCOMPARE(card.lblLastUpdate->text(), lastUpdate);
    }

    void missingFileOrNoLanguageNameShowsEmptyEntries_data() {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("missing file") << "gone.lng";
        // Four characters leave no language name: the file is not read even
        // though it exists, and LANGUAGE/HELP/AUTHOR.JPG is not taken.
        QTest::newRow("four characters") << "abcd";
        QTest::newRow("empty") << "";
    }
    void missingFileOrNoLanguageNameShowsEmptyEntries() {
        QFETCH(QString, languageFile);
        ProgramFolderFixture dir;
        // This file and the picture are decoys. If "abcd" were read, the card would show Someone
        // and Abc instead of the empty entries.
        dir.Write("LANGUAGE/STRINGS/abcd", "[HEADER]\nAuthor=Someone\nLanguage=Abc\n");
        dir.WriteJpeg("LANGUAGE/HELP/AUTHOR.JPG");
        frmTranslator card;
        card.InitForm(languageFile);
        QCOMPARE(card.lblName->text(), QString());
        // The same text as for a file without a header: an empty name and the default version.
        QCOMPARE(card.lblLanguage->text(), QString(" (v1.0)"));
        QCOMPARE(card.lblLastUpdate->text(), QString());
        QVERIFY(!card.imgAuthor->HasPicture());
    }

    void picture_data() {
        QTest::addColumn<QString>("content"); // "jpeg", "garbage", "folder", "none"
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture") << "jpeg" << true;
        QTest::newRow("not a picture") << "garbage" << false;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("no file") << "none" << false;
    }
    void picture() {
        QFETCH(QString, content);
        QFETCH(bool, shown);
        ProgramFolderFixture dir;
        dir.Write("LANGUAGE/STRINGS/ENGLISH.LNG", "[HEADER]\nLanguage=English\n");
        // Stored upper case on disk, asked for in lower case.
        if (content == "jpeg") dir.WriteJpeg("LANGUAGE/HELP/ENGLISH/AUTHOR.JPG");
        // The file exists and starts like a GIF but holds no image, so finding it is not enough to
        // show a picture.
        if (content == "garbage") dir.Write("LANGUAGE/HELP/ENGLISH/AUTHOR.JPG", "GIF89a? no");
        // Writing inner.jpg creates its parent folders, which turns AUTHOR.JPG itself into a
        // folder.
        if (content == "folder") dir.WriteJpeg("LANGUAGE/HELP/ENGLISH/AUTHOR.JPG/inner.jpg");
        frmTranslator card;
        card.InitForm("english.lng");
        QCOMPARE(card.imgAuthor->HasPicture(), shown);
        // A picture that is missing or cannot be read leaves the text entries untouched.
        QCOMPARE(card.lblLanguage->text(), QString("English (v1.0)"));
    }

    void captionsComeFromTheLanguageInUse() {
        ProgramFolderFixture dir;
        dir.Write("LANGUAGE/STRINGS/INUSE.LNG",
                  "[ABOUT]\nTranslator=Traducteur\nName=Nom\nLast Update=Mise a jour\n"
                  "[OPTIONS]\nLanguage=Langue\n[BUTTONS]\nOK=D'accord\n");
        // The described file has captions of its own. "Other" would appear on the card if they
        // were taken from it instead of from the language in use.
        dir.Write("LANGUAGE/STRINGS/PICKED.LNG", "[HEADER]\nAuthor=Picked Person\nLanguage=Picked\n"
                                                 "[ABOUT]\nTranslator=Other\nName=Other\n");
        // LanguageFile names the file that LoadLanguage() reads, so it is set first, and both come
        // before the card is filled.
        LanguageFile = "INUSE.LNG";
        LoadLanguage();
        frmTranslator card;
        card.InitForm("picked.lng");
        QCOMPARE(card.windowTitle(), QString("Traducteur"));
        QCOMPARE(card.lblWindowTitle->text(), QString("Traducteur"));
        QCOMPARE(card.lblNfoName->text(), QString("Nom"));
        // This caption comes from the OPTIONS section and the button's from BUTTONS; the others
        // are in ABOUT.
        QCOMPARE(card.lblNfoLanguage->text(), QString("Langue"));
        QCOMPARE(card.lblNfoLastUpdate->text(), QString("Mise a jour"));
        QCOMPARE(card.cmdOK->text(), QString("D'accord"));
        // The author, unlike the captions, does come from the picked file.
        QCOMPARE(card.lblName->text(), QString("Picked Person"));
        QVERIFY(!card.windowIcon().isNull());
    }

    // Pins the card's geometry in pixels. The folder holds no language file, so the layout must
    // not depend on one being found.
    void layout() {
        ProgramFolderFixture dir;
        frmTranslator card;
        card.InitForm("english.lng");
        QCOMPARE(card.size(), QSize(313, 185));
        QCOMPARE(card.lblWindowTitle->geometry(), QRect(8, 4, 297, 13));
        QCOMPARE(card.imgAuthor->geometry(), QRect(8, 28, 101, 101));
        QCOMPARE(card.cmdOK->geometry(), QRect(232, 152, 73, 25));
        // Three pairs in one column at x 124, each value 16 pixels below its caption: 28 and 44,
        // 64 and 80, 100 and 116.
        const QList<QPair<QLabel*, QPoint>> places = {
            {card.lblNfoName, {124, 28}},        {card.lblName, {124, 44}},
            {card.lblNfoLanguage, {124, 64}},    {card.lblLanguage, {124, 80}},
            {card.lblNfoLastUpdate, {124, 100}}, {card.lblLastUpdate, {124, 116}}};
        for (const auto& [label, place] : places)
            QCOMPARE(label->pos(), place);
        QVERIFY(card.lblNfoName->font().underline());
        QVERIFY(card.lblName->font().bold());
        // Sized to their text.
        QCOMPARE(card.lblNfoName->width(), card.lblNfoName->sizeHint().width());
        // The gray and the white line lie on neighbouring rows, 140 and 141, and together look
        // like one engraved line.
        QCOMPARE(card.linSeparatorGray->y(), 140);
        QCOMPARE(card.linSeparatorWhite->y(), 141);
        QVERIFY(!(card.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(card.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void okEnterAndEscClose_data() {
        QTest::addColumn<int>("how"); // 0 click, 1 Enter, 2 Esc
        QTest::newRow("click") << 0;
        QTest::newRow("enter") << 1;
        QTest::newRow("esc") << 2;
    }
    void okEnterAndEscClose() {
        QFETCH(int, how);
        ProgramFolderFixture dir;
        frmTranslator card;
        card.InitForm("english.lng");
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Enter is sent to the card below, not to the button, and reaches OK because that is the
        // default button.
        QVERIFY(card.cmdOK->isDefault());
        if (how == 0) QTest::mouseClick(card.cmdOK, Qt::LeftButton);
        if (how == 1) QTest::keyClick(&card, Qt::Key_Return);
        if (how == 2) QTest::keyClick(&card, Qt::Key_Escape);
        // Checked without waiting, so the card has to close while the click or key is being
        // handled.
        QVERIFY(!card.isVisible());
    }

    // Reads the real data files instead of a fixture's. The author's name is only required not to
    // be empty, so it can change in the file without breaking this test.
    void shippedEnglishCard() {
        UseShippedProgramFolder();
        frmTranslator card;
        card.InitForm("english.lng");
        QCOMPARE(card.lblLanguage->text(), QString("English (v1.0)"));
        QVERIFY(!card.lblName->text().isEmpty());
        QVERIFY(card.imgAuthor->HasPicture());
    }
};

QTEST_MAIN(TestTranslator)
#include "test_frmTranslator.moc"
