// The string table and its loader, against small language files.

#include "language/mdlLanguage.h"
#include "language_fixture.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"

#include <QSet>
#include <QtTest>

namespace {

// Checks what Txt answers for the keys in StringKeys: the text of the loaded language file or,
// where the file has none, the built-in default. A test writes its file into a
// ProgramFolderFixture, or turns to the shipped folder, and only then calls LoadFile. The name
// goes into the global LanguageFile first because LoadLanguage takes no argument. The loaded texts
// outlive a test, so init puts the defaults back before the next one.
void LoadFile(const QString& languageFile) {
    LanguageFile = languageFile;
    LoadLanguage();
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row. The first test depends on it,
    // since it expects the defaults without loading a file.
    void init() { ResetLanguage(); }

    void keysAreUniqueAndInFileOrder() {
        QSet<QString> seen;
        const QStringList order = {"SCORE TABLE", "MENU",    "MESSAGES", "OPTIONS",
                                   "BUTTONS",     "DIALOGS", "ERRORS",   "ABOUT"};
        // The index into order only moves forward. After an OPTIONS key it stands at 3, so a later
        // MENU key, at 1, is not found again: the loop runs on to 8 and the check below fails.
        int section = 0;
        for (const StringKey& k : StringKeys) {
            // Compared in lower case because a file's sections and keys match in any case, so two
            // names that differ only in case would read the same entry.
            const QString name = QString(k.section) + '/' + k.key;
            QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
            seen.insert(name.toLower());
            // Sections come in one run each, in file order.
            while (section < order.size() && order[section] != k.section)
                ++section;
            QVERIFY2(section < order.size(), qPrintable(name));
            QCOMPARE(Txt(k.section, k.key), QString::fromUtf8(k.defaultText));
        }
        // Adding a key to StringKeys or taking one out means changing this number.
        QCOMPARE(seen.size(), 79);
        // The two texts that share a key name stay apart.
        QCOMPARE(Txt("MESSAGES", "Red or Black"), QString("Select RED or BLACK..."));
        QCOMPARE(Txt("OPTIONS", "Red or Black"), QString("RED/BLACK"));
    }

    void missingFileFolderOrNameGivesDefaults_data() {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("missing file") << "KLINGON.LNG";
        // The empty name makes the path the STRINGS folder itself.
        QTest::newRow("empty name") << "";
        QTest::newRow("random bytes") << "NOISE.LNG";
    }
    void missingFileFolderOrNameGivesDefaults() {
        QFETCH(QString, languageFile);
        ProgramFolderFixture dir;
        QByteArray noise;
        // The noise is the same on each run. 7919 is odd, so 256 steps in a row give each byte
        // value once, and 4096 bytes hold each value 16 times, zeros, line breaks and brackets
        // among them.
        for (int i = 0; i < 4096; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        dir.Write("LANGUAGE/STRINGS/NOISE.LNG", noise);
        // A translation is loaded first so that stale texts would show.
        dir.Write("LANGUAGE/STRINGS/X.LNG", "[MENU]\r\nNew=Neu\r\n[ABOUT]\r\nName=Nom\r\n");
        LoadFile("X.LNG");
        QCOMPARE(Txt("MENU", "New"), QString("Neu"));
        LoadFile(languageFile);
        for (const StringKey& k : StringKeys)
            QCOMPARE(Txt(k.section, k.key), QString::fromUtf8(k.defaultText));
    }

    void partialFileGivesItsTextsAndDefaults() {
        ProgramFolderFixture dir;
        // Keys and sections in other letter case, blanks around names, an
        // empty value, one text too long, no SCORE TABLE, an unknown section.
        const QByteArray file = "[header]\r\nLanguage=Test\r\n"
                                "[menu]\r\n  NEW = Nouveau \r\nquit=\r\n"
                                "[Messages]\r\nred or black=ROUGE ou NOIR ?\r\n"
                                "[OPTIONS]\r\nRed or Black=ROUGE/NOIR\r\n"
                                "[DIALOGS]\r\nName Request=" +
                                QByteArray(300, 'n') +
                                "\r\n"
                                "[EXTRA]\r\nOpen=never\r\n";
        dir.Write("LANGUAGE/STRINGS/PARTIAL.LNG", file);
        LoadFile("PARTIAL.LNG");
        QCOMPARE(Txt("MENU", "New"), QString("Nouveau"));
        QCOMPARE(Txt("MENU", "Quit"), QString()); // present but empty: not the default
        // The file does set Open, but under EXTRA. A key counts only in its own section, so the
        // default stays.
        QCOMPARE(Txt("MENU", "Open"), QString("Open"));
        QCOMPARE(Txt("MESSAGES", "Red or Black"), QString("ROUGE ou NOIR ?"));
        QCOMPARE(Txt("OPTIONS", "Red or Black"), QString("ROUGE/NOIR"));
        // The file gives 300 letters and the text is cut to 254, not dropped for the default.
        QCOMPARE(Txt("DIALOGS", "Name Request"), QString(254, 'n'));
        for (const StringKey& k : StringKeys)
            if (qstrcmp(k.section, "SCORE TABLE") == 0)
                QCOMPARE(Txt(k.section, k.key), QString::fromUtf8(k.defaultText));
        ResetLanguage();
        QCOMPARE(Txt("MENU", "New"), QString("New"));
        QCOMPARE(Txt("MENU", "Quit"), QString("Quit"));
    }

    // The loader reads the file once; each text must still be what
    // ReadIniString gives for that key, whatever the file's oddities.
    void sameTextsAsReadIniString() {
        ProgramFolderFixture dir;
        const QByteArray file = "; a comment\r[MENU]\rNew=\"Quoted\"\rOpen='x\"\r"
                                "Save=first\nSave=second\n;Quit=commented\n"
                                "[ MENU ]\nHelp=from the second MENU\n"
                                "[MESSAGES\nYou Win=after a broken section line\n"
                                "[BUTTONS]\r\n\tOK\t=\t a=b=c \x1a\r\nCancel=before\0after\r\n"
                                "[ABOUT]\nName=" +
                                QByteArray(400, 'z') + "\nVersion=\xE9t\xE9\n";
        dir.Write("LANGUAGE/STRINGS/ODD.LNG", file);
        LoadFile("ODD.LNG");
        const QString path = LanguageFilePath("ODD.LNG");
        // Both sides fall back to the same default, so keys the file lacks agree too. The fixed
        // texts further down catch the case where both readers are wrong in the same way.
        for (const StringKey& k : StringKeys)
            QCOMPARE(Txt(k.section, k.key),
                     ReadIniString(k.section, k.key, QString::fromUtf8(k.defaultText), path));
        QCOMPARE(Txt("MENU", "New"), QString("Quoted"));
        QCOMPARE(Txt("MENU", "Save"), QString("first"));
        // Only the first equals sign divides key from value; the later ones belong to the text.
        // The tabs, the blank and the 0x1A byte around the names and the text are dropped.
        QCOMPARE(Txt("BUTTONS", "OK"), QString("a=b=c"));
    }

    void textsAreWindows1252() {
        ProgramFolderFixture dir;
        // The literal is split after \xD6 because a hex escape takes in every hex digit that
        // follows, and the f of ffnen is one.
        dir.Write("LANGUAGE/STRINGS/GERMAN.LNG", "[MENU]\r\nOpen=\xD6"
                                                 "ffnen\r\n[ABOUT]\r\nVersion=\x80 \x93x\x94\r\n");
        LoadFile("GERMAN.LNG");
        QCOMPARE(Txt("MENU", "Open"), QString::fromUtf8("Öffnen"));
        // This is the text that tells the code page from Latin-1: the letter in Öffnen has the
        // same byte in both, but 0x80, 0x93 and 0x94 are control codes in Latin-1.
        QCOMPARE(Txt("ABOUT", "Version"), QString::fromUtf8("€ “x”"));
    }

    void fileNameFoundWithoutRegardToCase() {
        ProgramFolderFixture dir;
        dir.Write("language/Strings/ENGLISH.LNG", "[MENU]\nNew=Fresh\n");
        LoadFile("english.lng");
        QCOMPARE(Txt("MENU", "New"), QString("Fresh"));
        // Canonical paths compare the file itself and not the spelling. A path that leads nowhere
        // gives an empty string, which cannot equal the existing file's path.
        QCOMPARE(QFileInfo(LanguageFilePath("english.lng")).canonicalFilePath(),
                 QFileInfo(dir.Path("language/Strings/ENGLISH.LNG")).canonicalFilePath());
    }

    void shippedEnglishIsExactlyTheDefaults() {
        UseShippedProgramFolder();
        // Without this check a missing file would load as defaults, and the only failure would be
        // at the system line, far from its cause.
        QVERIFY(QFileInfo(LanguageFilePath("english.lng")).isFile());
        LoadFile("english.lng");
        // All but the system line, which the shipped file says of Linux while
        // the built-in default keeps its old wording.
        for (const StringKey& k : StringKeys) {
            const bool system =
                qstrcmp(k.section, "ABOUT") == 0 && qstrcmp(k.key, "System 32") == 0;
            QCOMPARE(Txt(k.section, k.key), system ? QStringLiteral("For Linux desktops")
                                                   : QString::fromUtf8(k.defaultText));
        }
    }

    void languageName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper") << "ENGLISH.LNG"
                               << "ENGLISH";
        QTest::newRow("lower") << "english.lng"
                               << "english";
        // The rows around the length of the ending: of five characters one is left, of four or
        // fewer none. An empty name must come out empty, since the help path is built from it.
        QTest::newRow("five characters") << "a.lng"
                                         << "a";
        QTest::newRow("four characters") << ".lng"
                                         << "";
        QTest::newRow("three characters") << "abc"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void languageName() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(LanguageName(file), name);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_mdlLanguage.moc"
