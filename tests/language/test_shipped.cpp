// The files that ship beside the program: every language file complete and
// in its code page, and each language with its help pages, translator
// picture and licence text.

#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "language_fixture.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"
#include "storage/mdlAPI.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>
#include <span>

namespace {

QStringList ShippedLanguageFiles() {
    return QDir(ResolveProgramPath("LANGUAGE/STRINGS")).entryList(QDir::Files, QDir::Name);
}

bool IsEnglish(const QString& file) {
    return ReadIniString("HEADER", "Language", "", LanguageFilePath(file)) == "English";
}

// The shipped language files, in lower case as the options dialog stores the
// choice, that are English or that are not.
void AddLanguageRows(bool english) {
    QTest::addColumn<QString>("file");
    for (const QString& f : ShippedLanguageFiles())
        if (IsEnglish(f) == english) QTest::newRow(qPrintable(f)) << f.toLower();
}

// How many of the built-in texts the file sets to other words.
int TextsUnlikeTheBuiltIn(const QString& file) {
    const QString path = LanguageFilePath(file);
    int differing = 0;
    for (const StringKey& k : StringKeys)
        if (ReadIniString(k.section, k.key, QString(), path) != QString::fromUtf8(k.defaultText))
            ++differing;
    return differing;
}

} // namespace

class TestShipped : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseShippedProgramFolder(); }
    void init() { ResetLanguage(); }

    void languages_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = ShippedLanguageFiles();
        for (const char* required : {"ENGLISH.LNG", "GERMAN.LNG", "FRENCH.LNG", "ITALIAN.LNG"})
            QVERIFY2(files.contains(QLatin1String(required)), required);
        // Listed in lower case, as the options dialog stores the choice.
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << f.toLower();
    }

    void languages() {
        QFETCH(QString, file);
        const QString path = LanguageFilePath(file);
        const QByteArray bytes = ReadBytes(path);
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes.count("\r\n") == bytes.count('\n') && bytes.count('\r') == bytes.count('\n'),
                 "every line ends with CRLF");
        for (const char* key : {"Author", "Language", "Version", "Last Update"})
            QVERIFY2(!ReadIniString("HEADER", key, "", path).isEmpty(), key);

        // Every key set in the file itself: a sentinel default would show through.
        const QString absent = QStringLiteral("<no such key>");
        for (const StringKey& k : StringKeys) {
            const QString text = ReadIniString(k.section, k.key, absent, path);
            QVERIFY2(text != absent && !text.isEmpty(),
                     qPrintable(QString("%1/%2").arg(k.section, k.key)));
        }
        // The numbered places the program fills in, each kept.
        const QRegularExpression place(QStringLiteral("%[0-9]"));
        const auto places = [&place](const QString& text) {
            QStringList found;
            for (const auto& m : place.globalMatch(text))
                found << m.captured();
            found.sort();
            return found;
        };
        using Keys = std::span<const StringKey>;
        for (Keys keys : {Keys(StringKeys), Keys(ExtraStringKeys)}) {
            for (const StringKey& k : keys) {
                QVERIFY2(places(ReadIniString(k.section, k.key, QString(), path)) ==
                             places(QString::fromUtf8(k.defaultText)),
                         qPrintable(QString("%1/%2").arg(k.section, k.key)));
            }
        }
        // The About box's system line says what this program runs on, in
        // every language; its built-in default is left as it is.
        const QString system = ReadIniString("ABOUT", "System 32", "", path);
        QVERIFY2(system.contains("Linux") && !system.contains("Windows"), qPrintable(system));

        LanguageFile = file;
        LoadLanguage();
        QCOMPARE(Txt("SCORE TABLE", "Quintalor"), QString("Quintalor"));
    }

    // The texts beyond the eight sections: set in every file, the built-in
    // ones in English and others in every translation but the product's own.
    void extraTextsInEveryFile_data() { languages_data(); }
    void extraTextsInEveryFile() {
        QFETCH(QString, file);
        const QString path = LanguageFilePath(file);
        const bool english = IsEnglish(file);
        const QString absent = QStringLiteral("<no such key>");
        int same = 0;
        for (const StringKey& k : ExtraStringKeys) {
            const QString name = QString("%1/%2").arg(k.section, k.key);
            const QString text = ReadIniString(k.section, k.key, absent, path);
            QVERIFY2(text != absent && !text.isEmpty(), qPrintable(name));
            if (english) QCOMPARE(text, QString::fromUtf8(k.defaultText));
            if (text == QString::fromUtf8(k.defaultText)) ++same;
        }
        if (!english) QCOMPARE(same, 0);
    }

    // A help page names the buttons as the pictures of its language draw them.
    void helpNamesTheButtonsAsDrawn_data() { AddLanguageRows(false); }
    void helpNamesTheButtonsAsDrawn() {
        QFETCH(QString, file);
        LanguageFile = file;
        LoadLanguage();
        const QString page = QString::fromUtf8(
            ReadBytes(ResolveProgramPath("LANGUAGE/HELP/" + LanguageName(file) + "/INDEX.HTML")));
        const PictureWords& drawn = CurrentPictureWords();
        for (const QString& word : {drawn.bet, drawn.deal, drawn.raise, drawn.take})
            QVERIFY2(page.contains("<b>" + word + "</b>"), qPrintable(word));
        for (const char* english : {"BET", "DEAL", "RAISE", "TAKE"})
            QVERIFY2(!page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(english))),
                     english);
    }

    // English is the built-in texts, but for the system line.
    void englishIsTheBuiltInTexts_data() { AddLanguageRows(true); }
    void englishIsTheBuiltInTexts() {
        QFETCH(QString, file);
        QCOMPARE(TextsUnlikeTheBuiltIn(file), 1);
    }

    // A few texts are rightly the same in every language ("OK", "Quintalor").
    void translationsAreNotTheBuiltInTexts_data() { AddLanguageRows(false); }
    void translationsAreNotTheBuiltInTexts() {
        QFETCH(QString, file);
        const int differing = TextsUnlikeTheBuiltIn(file);
        QVERIFY2(differing >= 60, qPrintable(QString::number(differing)));
    }

    // The table's labels have fixed widths: a translation must fit them in
    // the face the table draws with (Tahoma, or the sans face that stands in).
    void textsFitTheTable_data() { languages_data(); }
    void textsFitTheTable() {
        QFETCH(QString, file);
        LanguageFile = file;
        LoadLanguage();
        const auto width = [](const QString& text, bool bold, bool underline) {
            return QFontMetrics(WindowFont(11, bold, underline)).horizontalAdvance(text);
        };
        // The Top Ten text is a window title, not a menu label.
        for (const char* key :
             {"New", "Open", "Save", "Options", "Help", "Scores", "About", "Quit"})
            QVERIFY2(width(Txt("MENU", key), true, true) <= 57, qPrintable(Txt("MENU", key)));
        QStringList hands, outcomes;
        for (const StringKey& k : StringKeys)
            if (qstrcmp(k.section, "SCORE TABLE") == 0) hands << Txt(k.section, k.key);
        for (const QString& hand : hands)
            QVERIFY2(width(hand, true, false) <= 200, qPrintable(hand));
        for (const char* key : {"Higher", "Lower", "Red", "Black"})
            outcomes << Txt("MESSAGES", key);
        // The longest lines the message line is given.
        QStringList lines;
        for (const StringKey& k : StringKeys)
            if (qstrcmp(k.section, "MESSAGES") == 0) lines << Txt(k.section, k.key);
        for (const QString& hand : hands)
            lines << Txt("MESSAGES", "Current Hand") + " " + hand + "!";
        for (const QString& outcome : outcomes) {
            lines << outcome + " " + Txt("MESSAGES", "You Lose") + " " +
                         Txt("MESSAGES", "No Credit");
            lines << outcome + " $ 1,234,567 $!";
        }
        lines << Txt("MESSAGES", "You Lose") + " " + Txt("MESSAGES", "Place Bet");
        lines << Txt("MESSAGES", "You Win").toUpper();
        for (const QString& line : lines)
            QVERIFY2(width(line, false, false) <= 321, qPrintable(line));
    }

    // Texts read in their code page, and wordings a translator got wrong once.
    void shippedTexts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << "german.lng"
                                << "MENU"
                                << "Open" << QString::fromUtf8("Öffnen");
        QTest::newRow("French") << "french.lng"
                                << "MENU"
                                << "About" << QString::fromUtf8("À propos");
        QTest::newRow("Italian") << "italian.lng"
                                 << "MESSAGES"
                                 << "Higher" << QString::fromUtf8("!!! PIÙ ALTA !!!");
        const auto row = [](const char* name, const char* file, const char* section,
                            const char* key, const char* text) {
            QTest::newRow(name) << file << section << key << QString::fromUtf8(text);
        };
        row("German save", "german.lng", "MENU", "Save", "Speichern");
        row("German save lock", "german.lng", "OPTIONS", "Save Game", "Spiel speichern");
        row("German bad file", "german.lng", "ERRORS", "Corrupted File",
            "Datei kann nicht geöffnet werden: Sie scheint keine gültige Quintalor-Spieldatei "
            "zu sein!");
        row("French music off", "french.lng", "OPTIONS", "None", "Aucune");
        row("French save", "french.lng", "MENU", "Save", "Sauver");
        row("French save lock", "french.lng", "OPTIONS", "Save Game", "Sauver la partie");
        row("French last update", "french.lng", "ABOUT", "Last Update", "Dernière mise à jour");
        row("Italian music off", "italian.lng", "OPTIONS", "None", "Nessuna");
        row("English system", "english.lng", "ABOUT", "System 32", "For Linux desktops");
    }
    void shippedTexts() {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        LanguageFile = file;
        LoadLanguage();
        QCOMPARE(Txt(section.toLatin1().constData(), key.toLatin1().constData()), text);
    }

    void besideEachLanguage_data() { languages_data(); }
    void besideEachLanguage() {
        QFETCH(QString, file);
        const QString name = LanguageName(file);
        const QString help = ResolveProgramPath("LANGUAGE/HELP/" + name + "/INDEX.HTML");
        const QByteArray page = ReadBytes(help);
        QVERIFY2(page.contains("</html>"), qPrintable(help));

        // Every page and style sheet a help page points to is there.
        const QRegularExpression link(R"((?:href|src)="([^"#:]+)(?:#[^"]*)?")");
        QStringList pages = {help};
        for (int i = 0; i < pages.size(); ++i) {
            const QByteArray html = ReadBytes(pages[i]);
            for (const auto& m : link.globalMatch(QString::fromUtf8(html))) {
                const QString target = QFileInfo(pages[i]).dir().filePath(m.captured(1));
                QVERIFY2(QFileInfo(target).isFile(), qPrintable(pages[i] + " -> " + target));
                if (target.endsWith(".HTML", Qt::CaseInsensitive) && !pages.contains(target))
                    pages << target;
            }
        }

        QImageReader author(ResolveProgramPath("LANGUAGE/HELP/" + name + "/AUTHOR.JPG"));
        QVERIFY2(!author.read().isNull(), qPrintable(author.fileName()));

        // The About box asks for the name as stored, then ".TXT".
        const QString licence = ResolveProgramPath("LANGUAGE/LICENSE/" + name + ".TXT");
        QVERIFY2(ReadBytes(licence).size() > 200, qPrintable(licence));

        // The licence of the package, word for word: the text of the MIT
        // paragraph of packaging/copyright, whatever the line breaks.
        const auto words = [](const QString& text) {
            return text.simplified().remove(QRegularExpression(R"( \.(?= ))"));
        };
        const QString copyright = QString::fromUtf8(
            ReadBytes(QStringLiteral(QUINTALOR_SOURCE_DIR "/packaging/copyright")));
        const qsizetype notice = copyright.lastIndexOf("License: MIT\n");
        QVERIFY(notice > 0);
        const QString mit = words(copyright.mid(notice + 13));
        QVERIFY(mit.startsWith("Permission is hereby granted") && mit.endsWith("SOFTWARE."));
        const QString text = QString::fromUtf8(ReadBytes(licence));
        QVERIFY2(words(text).contains(mit), qPrintable(licence));
        QVERIFY2(text.contains("MIT"), qPrintable(licence));

        // Court cards are named by the letters the cards show.
        const QRegularExpression run(R"(\b(?:[0-9AJQK]+|[A-Z])(?:-(?:[0-9]+|[A-Z])){3,}\b)");
        for (const auto& m : run.globalMatch(QString::fromUtf8(page)))
            QVERIFY2(QRegularExpression(R"(^[0-9AJQK-]+$)").match(m.captured()).hasMatch(),
                     qPrintable(name + ": " + m.captured()));
    }
};

QTEST_MAIN(TestShipped)
#include "test_shipped.moc"
