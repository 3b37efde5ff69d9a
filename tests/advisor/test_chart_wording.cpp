// The strategy chart's lines in every shipped language: each line of the
// machine's chart said in the player's words, the made hands in the pay
// table's own names, and a line of a form the Advisor does not know kept as
// the chart prints it.
#include "advisor/AdvisorTexts.h"
#include "advisor/ChartWording.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"
#include "strategy/PlayerChart.h"

#include <QtTest>

using namespace advisor;

namespace {

// LoadLanguage takes no argument, so LanguageFile has to be set before it is called. The Advisor's
// own texts are loaded separately from the same file. What is loaded here stays loaded for the
// rest of the process, so each test calls this before it words a line.
void UseLanguage(const QString& file) {
    LanguageFile = file;
    LoadLanguage();
    LoadAdvisorTexts(file);
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name without the ending, which
// Qt Test then runs once per row. Apart from the unknown forms, which use German alone, the row
// also names the language to load.
class ChartWordingTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the other slots. The rows name the language files without a path, so the
    // program folder is set before the first is loaded.
    void initTestCase() { platform::SetProgramFolder(QStringLiteral(QUINTALOR_PROGRAM_DIR)); }

    void everyLineOfTheMachinesChart_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"ENGLISH.LNG", "GERMAN.LNG", "FRENCH.LNG", "ITALIAN.LNG"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void everyLineOfTheMachinesChart() {
        QFETCH(QString, file);
        UseLanguage(file);
        const std::vector<std::string>& lines = strategy::ChartLines();
        // With an empty chart the loop below would find no fault and the counts would agree at 0,
        // so the test would pass having checked nothing.
        QVERIFY(lines.size() > 20);
        QStringList faults, said;
        // Faults are gathered instead of failing at the first, so one run names every badly worded
        // line of the language. One line can add two: not read, and wrongly said.
        for (const std::string& line : lines) {
            const QString english = QString::fromStdString(line);
            const ChartWording w = WordChartLine(line);
            said << w.Text;
            if (!w.Known) faults << english + ": not read";
            // English says the chart's own words; the others their own.
            if (file == QLatin1String("ENGLISH.LNG") ? w.Text != english : w.Text == english)
                faults << english + " said as " + w.Text;
        }
        // No two lines read alike.
        said.removeDuplicates();
        // Two lines worded alike leave one text fewer than there are lines, say 29 against 30. A
        // failure here ends the row before the gathered faults are printed.
        QCOMPARE(said.size(), int(lines.size()));
        QVERIFY2(faults.isEmpty(), qPrintable(file + ":\n" + faults.join('\n')));
    }

    // The made hands take the names the pay table gives them.
    void madeHandsByThePayTablesNames_data() {
        QTest::addColumn<QString>("file");
        // English has no row: everyLineOfTheMachinesChart already holds it to the chart's own
        // words.
        for (const char* f : {"GERMAN.LNG", "FRENCH.LNG", "ITALIAN.LNG"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void madeHandsByThePayTablesNames() {
        QFETCH(QString, file);
        UseLanguage(file);
        const std::pair<const char*, int> made[] = {
            {"top straight flush", HandTopStraightFlush},
            {"straight flush", HandStraightFlush},
            {"four of a kind", HandFourOfAKind},
            {"full house", HandFullHouse},
            {"flush", HandFlush},
            {"straight", HandStraight},
            {"three of a kind", HandThreeOfAKind},
            {"two pair", HandTwoPair},
        };
        // The expected name is looked up in the loaded language, not written out here, so a hand
        // renamed in the pay table must be renamed in the chart's wording too.
        for (const auto& [line, category] : made)
            QCOMPARE(WordChartLine(line).Text, Txt("SCORE TABLE", CategoryKey(category)));
    }

    // Lines read by their parts: a few the machine's chart has, and a few it
    // has not (a line the search could take for another pay table).
    void linesByTheirParts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        QTest::newRow("rank sets") << "GERMAN.LNG"
                                   << "4 to a straight flush: Q-J-10-9 or 5-4-3-2"
                                   << "4 Karten zum Straight Flush: Q-J-10-9 oder 5-4-3-2";
        QTest::newRow("three rank sets") << "FRENCH.LNG"
                                         << "3 to a top straight flush: K-Q-J, K-Q-10 or K-J-10"
                                         << "3 cartes d'un Quintalor : K-Q-J, K-Q-10 ou K-J-10";
        QTest::newRow("ways to the top")
            << "GERMAN.LNG"
            << "3 to a straight flush, 2 ways, 1 to the top"
            << QString::fromUtf8("3 Karten zum Straight Flush, 2 Möglichkeiten, 1 davon zum "
                                 "Quintalor");
        // "1 way" is the singular form; "1 ways" is among the unknown forms below. The Italian
        // noun is the same for 1 and for 3, so only the number differs from the next row.
        QTest::newRow("one way") << "ITALIAN.LNG"
                                 << "2 to a straight flush, 1 way"
                                 << QString::fromUtf8("2 carte di una scala colore, 1 possibilità");
        QTest::newRow("many ways") << "ITALIAN.LNG"
                                   << "3 to a straight, 3 ways"
                                   << QString::fromUtf8("3 carte di una scala, 3 possibilità");
        QTest::newRow("a flush") << "ITALIAN.LNG"
                                 << "4 to a flush"
                                 << "4 carte di un colore";
        QTest::newRow("single numbers") << "FRENCH.LNG"
                                        << "a single 6, 7 or 8"
                                        << "Carte seule : 6, 7 ou 8";
        QTest::newRow("single faces")
            << "GERMAN.LNG"
            << "a single king or ace" << QString::fromUtf8("Einzelkarte König oder Ass");
        QTest::newRow("single alone in its suit")
            << "ITALIAN.LNG"
            << "a single 5 or 9, no other card of its suit"
            << "Carta singola: 5 o 9, nessun'altra carta del suo seme";
        QTest::newRow("unrelated") << "GERMAN.LNG"
                                   << "2 unrelated cards"
                                   << "2 Karten ohne Zusammenhang";
        QTest::newRow("shape") << "ITALIAN.LNG"
                               << "a pair and one other card"
                               << "Una coppia e un'altra carta";
    }
    void linesByTheirParts() {
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(QString, said);
        UseLanguage(file);
        const ChartWording w = WordChartLine(line.toStdString());
        // An unread line comes back as printed, so this check tells a form that was not recognised
        // from one that was worded wrongly.
        QVERIFY(w.Known);
        QCOMPARE(w.Text, said);
    }

    // A form the Advisor does not know stays as printed, whole.
    void unknownFormsAsPrinted_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("a penalty card") << "a single jack, no 10 of its suit";
        QTest::newRow("a named single") << "a single 10: J-10";
        // The counts 2, 3 and 4 are read before "to a straight flush"; 5 is not.
        QTest::newRow("a hand it names not") << "5 to a straight flush";
        QTest::newRow("a rank that is none") << "a single 11";
        QTest::newRow("ways miscounted") << "2 to a straight flush, 1 ways";
        // "4 to a flush" is read when it stands alone, so a known beginning is not enough: the
        // whole line has to match.
        QTest::newRow("a tail it knows not") << "4 to a flush with a kicker";
        QTest::newRow("empty") << "";
    }
    void unknownFormsAsPrinted() {
        QFETCH(QString, line);
        // In English a line that was read would also equal its input. In German, unchanged text
        // shows that no part of it was translated.
        UseLanguage(QStringLiteral("GERMAN.LNG"));
        const ChartWording w = WordChartLine(line.toStdString());
        QVERIFY(!w.Known);
        QCOMPARE(w.Text, line);
    }
};

QTEST_MAIN(ChartWordingTest)
#include "test_chart_wording.moc"
