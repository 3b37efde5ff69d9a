// The quintalor-strategy command line: what it prints and how it fails.

#include "tests/support/ExactFigures.h"

#include <QProcess>
#include <QTest>

namespace {
struct Run {
    int Exit;
    QString Out, Err;
};
// Starts the program directly, without a shell, so bytes such as ESC and a bare "--" arrive as
// given. Exit is -1 after a crash, which matches neither the 0 nor the 2 the tests expect.
Run Tool(const QStringList& args) {
    QProcess p;
    p.start(QUINTALOR_PROGRAM_DIR "/quintalor-strategy", args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

// Each row of a _data function runs the function of the same name once, in a new process, so no
// row depends on another.
class TestTool : public QObject {
    Q_OBJECT

  private slots:
    void Commands_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        // The last % has no digit after it, so arg() leaves it alone and fills only %1 and %2.
        QTest::newRow("pay table and return") << QStringList{}
                                              << QStringLiteral("%1 / %2 = 90.827679854 %")
                                                     .arg(OptimalReturnNumerator)
                                                     .arg(OptimalReturnDenominator);
        QTest::newRow("hand: suited 9-T-J first")
            << QStringList{"hand", "9s", "Ts", "Js", "2d", "2c"}
            << QStringLiteral("*  1 9s Ts Js -- --");
        // Expects the same text as the row above: 10 and T are one rank, case is ignored, and the
        // output keeps its own spelling.
        QTest::newRow("hand: ten written 10, upper case")
            << QStringList{"hand", "9S", "10S", "JS", "2D", "2C"}
            << QStringLiteral("*  1 9s Ts Js -- --");
        QTest::newRow("hand: -- after the command")
            << QStringList{"hand", "--", "9s", "Ts", "Js", "2d", "2c"}
            << QStringLiteral("*  1 9s Ts Js -- --");
        // Choosing among equally good holds leaves the total return alone but shifts how often
        // each hand comes up, hence a range instead of one figure.
        QTest::newRow("pay table: the flush over the tied holds")
            << QStringList{} << QStringLiteral("1.79704001 % to 1.80014350 %");
        QTest::newRow("hand: of tied holds, the fewer cards played")
            << QStringList{"hand", "Ah", "Kd", "Qd", "Jd", "8d"}
            << QStringLiteral("The game's figures play Kd Qd Jd:");
        // The first line under the heading is the played hold.
        QTest::newRow("hand: of tied holds, the played one listed first")
            << QStringList{"hand", "Ah", "Kd", "Qd", "Jd", "8d"}
            << QStringLiteral("   none\n* 1= -- Kd Qd Jd --");
        QTest::newRow("hand: of tied holds, the lower cards listed first")
            << QStringList{"hand", "Ah", "Kh", "Qh", "Jh", "9h"}
            << QStringLiteral("   none\n* 1= -- Kh Qh Jh 9h");
        // Four aces are worth 40 whether the king is kept or exchanged, since no fifth card
        // changes the hand. Both holds rank first, which the = after the 1 marks.
        QTest::newRow("hand: tied holds share a rank")
            << QStringList{"hand", "Ah", "Ad", "Ac", "As", "Kh"}
            << QStringLiteral("* 1= Ah Ad Ac As --   40.000000");
        QTest::newRow("gamble: the return beside its range over the tied holds")
            << QStringList{"gamble"}
            << QStringLiteral("HIGHER/LOWER 5              4 424.016153 %  "
                              "424.013268 to 424.017145 %");
        // The gap is measured from the best run in the row above: 424.016153 - 423.495235 =
        // 0.520918 percentage points. The fraction is the same return unrounded, about 4.23495235.
        QTest::newRow("gamble: next card first beside the best run, RED/BLACK the same")
            << QStringList{"gamble"}
            << QStringLiteral("HIGHER/LOWER   5        423.495235 %  0.520918 pp  "
                              "7086535784569608929 / 1673344868842647000\n"
                              "  RED/BLACK      the same as the best run at every MaxRaise");
        // Four hearts in a row are open at both ends: 4h or 9h completes the straight flush.
        QTest::newRow("chart: the open straight flush draw over the straight")
            << QStringList{"chart", "5h", "6h", "7h", "8h", "9c"}
            << QStringLiteral("hold: 5h 6h 7h 8h ");
        // Q-J-10-9 is filled by 8h or Kh, the two ways of the row's name.
        QTest::newRow("chart: two ways to the straight flush")
            << QStringList{"chart", "9h", "Th", "Jh", "Qh", "Ah"}
            << QStringLiteral("line 5: 4 to a straight flush: Q-J-10-9 or 5-4-3-2\n"
                              "hold: 9h Th Jh Qh ");
        QTest::newRow("gamble, -- after it")
            << QStringList{"gamble", "--"} << QStringLiteral("RED/BLACK");
        QTest::newRow("help") << QStringList{"--help"}
                              << QStringLiteral("Usage: quintalor-strategy");
        // Stops after the major number, so a new minor version does not break the row.
        QTest::newRow("version") << QStringList{"--version"}
                                 << QStringLiteral("quintalor-strategy 1.");
    }
    // Looks for a fragment anywhere in the output, so spaces and line breaks inside it count but
    // the text around it may change. A successful run must also leave the error output empty.
    void Commands() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const Run r = Tool(args);
        QCOMPARE(r.Exit, 0);
        QVERIFY2(r.Out.contains(out), qPrintable(r.Out));
        QCOMPARE(r.Err, QString());
    }

    // A wrong command line says why on the error output, points to --help and exits with 2.
    void Commands_refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        // 9s and 9S are one card; the message repeats the second as it was typed.
        QTest::newRow("card twice") << QStringList{"hand", "9s", "Ts", "9S", "2d", "2c"}
                                    << QStringLiteral("card given twice: 9S");
        QTest::newRow("no such card") << QStringList{"hand", "9s", "Ts", "Js", "1d", "2c"}
                                      << QStringLiteral("not a card: '1d'");
        QTest::newRow("four cards") << QStringList{"hand", "9s", "Ts", "Js", "2d"}
                                    << QStringLiteral("hand takes five cards, 4 given");
        QTest::newRow("unknown command")
            << QStringList{"deal"} << QStringLiteral("unknown command: 'deal'");
        QTest::newRow("unknown option")
            << QStringList{"--fast"} << QStringLiteral("unknown option: --fast");
        QTest::newRow("chart with four cards") << QStringList{"chart", "9s", "Ts", "Js", "2d"}
                                               << QStringLiteral("chart takes five cards, 4 given");
        QTest::newRow("extra argument")
            << QStringList{"gamble", "5"} << QStringLiteral("gamble takes no arguments");
        // Typed bytes that a terminal would act on are quoted, never echoed.
        QTest::newRow("escape sequence as a card")
            << QStringList{"hand", "\x1b[2J\x1b]0;x\x07", "Ts", "Js", "2d", "2c"}
            << QStringLiteral("not a card: '\\x1b[2J\\x1b]0;x\\x07'");
        // U+009B is above ASCII and takes two bytes in UTF-8, c2 9b, each quoted by itself.
        QTest::newRow("control character of another script")
            << QStringList{QStringLiteral("chart\u009b"), "x"}
            << QStringLiteral("unknown command: 'chart\\xc2\\x9b'");
        // The argument is a typed backslash followed by x07, not the byte 07. Doubling the
        // backslash keeps the two apart in the message.
        QTest::newRow("backslash") << QStringList{"hand", "9s", "Ts", "Js", "2d", "a\\x07"}
                                   << QStringLiteral("not a card: 'a\\\\x07'");
        // After -- even --help is an ordinary word, so it is taken as the command name.
        QTest::newRow("an option after --")
            << QStringList{"--", "--help"} << QStringLiteral("unknown command: '--help'");
    }
    void Commands_refused() {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const Run r = Tool(args);
        QCOMPARE(r.Exit, 2);
        QVERIFY2(r.Err.contains("quintalor-strategy: " + err), qPrintable(r.Err));
        QVERIFY(r.Err.contains("--help"));
        QCOMPARE(r.Out, QString());
        // Only newlines and printable ASCII may appear, whatever was typed. A failure prints the
        // text as hex, which keeps the offending bytes out of the test log.
        for (const QChar c : r.Err)
            QVERIFY2(c == '\n' || (c >= ' ' && c <= '~'), qPrintable(r.Err.toUtf8().toHex()));
    }

    void HelpNamesEveryCommand() {
        const QString help = Tool({"--help"}).Out;
        for (const char* word :
             {"hand", "chart", "gamble", "bench", "--help", "--version", "Exit status"})
            QVERIFY2(help.contains(word), word);
    }

    // Each of five cards is either kept or exchanged, which makes 2^5 = 32 holds, from none to all
    // five.
    void HandListsAllHolds() {
        const QStringList lines = Tool({"hand", "Ah", "Kh", "Qh", "Jh", "Th"}).Out.split('\n');
        int holds = 0;
        // A hold's line starts with * or a space, then its rank and, if tied, =. Headings and
        // other lines do not match and are not counted.
        for (const QString& line : lines)
            if (QRegularExpression("^[* ] *\\d+=? ").match(line).hasMatch()) ++holds;
        QCOMPARE(holds, 32);
        // The pattern has no = after the 1, so the dealt royal flush must be the sole best hold,
        // listed once.
        QVERIFY(lines.filter(QRegularExpression("^\\* +1 Ah Kh Qh Jh Th +500\\.000000")).size() ==
                1);
    }
};

// No application object is needed, because waitForFinished blocks without an event loop.
QTEST_APPLESS_MAIN(TestTool)
#include "test_tool.moc"
