// The Advisor's texts in every shipped language: each key present, the
// numbers to fill in kept, the translations translated, the link on the table
// within its place.
#include "advisor/AdvisorTexts.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>

using namespace advisor;

namespace {

// How many of the Advisor's texts the language file sets to other words than the built-in ones.
int TranslatedAdvisorTexts(const QString& file) {
    // Sets the global LanguageFile as well as loading from it, and neither is put back afterwards,
    // so each test loads its own file before reading a text.
    LanguageFile = file;
    LoadAdvisorTexts(LanguageFile);
    int translated = 0;
    // A translation spelled exactly like the built-in text is not counted, so the result can be
    // lower than the number of keys in a complete translation.
    for (const AdvisorTextKey& k : AdvisorTextKeys)
        if (AdvisorText(k.key) != QString::fromUtf8(k.defaultText)) ++translated;
    return translated;
}

} // namespace

class AdvisorTextsTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs this once before the first test function, so the program folder is set before
    // any language file is looked up.
    void initTestCase() { platform::SetProgramFolder(QStringLiteral(QUINTALOR_PROGRAM_DIR)); }

    void everyLanguageHasTheSection_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"ENGLISH.LNG", "GERMAN.LNG", "FRENCH.LNG", "ITALIAN.LNG"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void everyLanguageHasTheSection() {
        QFETCH(QString, file);
        LanguageFile = file;
        const QByteArray bytes = ReadRegularFile(LanguageFilePath(file)).bytes;
        QVERIFY(!bytes.isEmpty());
        LoadAdvisorTexts(LanguageFile);
        const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
        for (const AdvisorTextKey& k : AdvisorTextKeys) {
            // The key is looked up in the file's own bytes, as a non-empty AdvisorText does not by
            // itself tell that the file supplied it.
            QVERIFY2(profile::FindValue(bytes, "ADVISOR", k.key).has_value(), k.key);
            const QString text = AdvisorText(k.key);
            const QString english = QString::fromUtf8(k.defaultText);
            QVERIFY2(!text.isEmpty(), k.key);
            QStringList wanted, found;
            for (const auto& m : placeholder.globalMatch(english))
                wanted << m.captured();
            for (const auto& m : placeholder.globalMatch(text))
                found << m.captured();
            // Sorting lets a translation reorder its placeholders but not drop or repeat one: "%2
            // %1" matches "%1 %2", while "%1 %1" fails.
            wanted.sort();
            found.sort();
            QVERIFY2(found == wanted, qPrintable(file + ": " + k.key));
        }
        // The link sits right-aligned in the free corner of the table.
        QVERIFY2(
            QFontMetrics(WindowFont(11, true, true)).horizontalAdvance(AdvisorText("Advisor")) <=
                69,
            qPrintable(AdvisorText("Advisor")));
    }

    void englishIsTheBuiltInAdvice_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("ENGLISH.LNG") << QStringLiteral("ENGLISH.LNG");
    }
    void englishIsTheBuiltInAdvice() {
        QFETCH(QString, file);
        // Zero means that the English file and the built-in defaults agree word for word, so a
        // wording changed in one must be changed in the other.
        QCOMPARE(TranslatedAdvisorTexts(file), 0);
    }

    void translationsAreTranslated_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"GERMAN.LNG", "FRENCH.LNG", "ITALIAN.LNG"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void translationsAreTranslated() {
        QFETCH(QString, file);
        const int translated = TranslatedAdvisorTexts(file);
        // The limit is a minimum, not the full key count, because words that are the same in both
        // languages are not counted.
        QVERIFY2(translated >= 45, qPrintable(QString::number(translated)));
    }
};

// QFontMetrics needs a GUI application, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(AdvisorTextsTest)
#include "test_advisor_texts.moc"
