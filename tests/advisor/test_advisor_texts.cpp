// The Advisor's texts in every shipped language: each key present, the
// numbers to fill in kept, the translations translated, the link on the table
// within its place.
#include "advisor/mdlAdvisorTexts.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>

class AdvisorTextsTest : public QObject {
    Q_OBJECT
  private slots:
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
        LoadAdvisorTexts();
        const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
        int translated = 0;
        for (const AdvisorTextKey& k : AdvisorTextKeys) {
            QVERIFY2(profile::FindValue(bytes, "ADVISOR", k.key).has_value(), k.key);
            const QString text = AdvisorText(k.key);
            const QString english = QString::fromUtf8(k.defaultText);
            QVERIFY2(!text.isEmpty(), k.key);
            QStringList wanted, found;
            for (const auto& m : placeholder.globalMatch(english))
                wanted << m.captured();
            for (const auto& m : placeholder.globalMatch(text))
                found << m.captured();
            wanted.sort();
            found.sort();
            QVERIFY2(found == wanted, qPrintable(file + ": " + k.key));
            if (text != english) ++translated;
        }
        if (file == "ENGLISH.LNG")
            QCOMPARE(translated, 0);
        else
            QVERIFY2(translated >= 45, qPrintable(QString::number(translated)));
        // The link sits right-aligned in the free corner of the table.
        QVERIFY2(
            QFontMetrics(WindowFont(11, true, true)).horizontalAdvance(AdvisorText("Advisor")) <=
                69,
            qPrintable(AdvisorText("Advisor")));
    }
};

QTEST_MAIN(AdvisorTextsTest)
#include "test_advisor_texts.moc"
