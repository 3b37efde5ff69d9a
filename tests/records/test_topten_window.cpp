// The top-ten window: its rows, formats, colours and buttons.

#include "platform/ScriptedPlatform.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "storage/mdlDeCrypt.h"
#include "tests/support/ProgramState.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Row i of the lists becomes row i + 1 of the file, whose keys count from 1. Values go in as hex
// text, the form the table is stored in. names must be at least as long as scores.
void WriteTable(const QString& path, const QStringList& scores, const QStringList& names) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[TOP TEN]\r\n");
    for (int i = 0; i < scores.size(); ++i) {
        f.write((TopTenScoreKey(i + 1) + '=' + TextToHex(scores[i]) + "\r\n").toLatin1());
        f.write((TopTenNameKey(i + 1) + '=' + TextToHex(names[i]) + "\r\n").toLatin1());
    }
}

QColor Background(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

// Each test gets its own temporary folder and scripted platform, both rebuilt in init, so a table
// written by one test never shows up in the next.
class TestTopTenWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> program;
    std::unique_ptr<platform::ScopedScriptedPlatform> scripted;
    QString programFile() const { return program->filePath(TopTenFileName); }

  private slots:
    void init() {
        program = std::make_unique<QTemporaryDir>();
        QVERIFY(program->isValid());
        ResetProgramState(program->path());
        scripted = std::make_unique<platform::ScopedScriptedPlatform>();
        // The expected score texts group digits with commas, as in 1,500. This must be set before
        // a window formats its scores; the C locale set by cleanup groups no digits.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() {
        scripted.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The folder starts without a table, so the file can only come from InitForm. The space before
    // the name and after the score belongs to the label texts.
    void InitForm_createsAndShowsTheDefaultTable() {
        frmTopTen window;
        window.InitForm();
        QVERIFY(QFile::exists(programFile()));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(window.lblPosition[i]->text(), QString::number(i + 1));
            QCOMPARE(window.lblName[i]->text(), QLatin1Char(' ') + MakerText());
            QCOMPARE(window.lblScore[i]->text(), QStringLiteral("0 "));
        }
    }

    void InitForm_showsTheStoredRows() {
        // Numbers are rounded and grouped, so 1234567.5 shows as 1,234,568 and 12.4 as 12, while
        // text that is no number shows unchanged. Rows keep the file's order: 1500 stays above the
        // larger score that follows it.
        WriteTable(programFile(), {"1500", "1234567.5", "lots", "12.4", "0"},
                   {"Ann", "Bob", "Cy", "Dee", "Ed"});
        frmTopTen window;
        window.InitForm();

        QCOMPARE(window.windowTitle(), QStringLiteral("Scores"));
        QCOMPARE(window.lblWindowTitle->text(), QStringLiteral("Top Ten"));
        QCOMPARE(window.cmdOK->text(), QStringLiteral("OK"));
        QVERIFY(!window.windowIcon().isNull());

        const QStringList names{" Ann", " Bob", " Cy", " Dee", " Ed"};
        const QStringList scores{"1,500 ", "1,234,568 ", "lots ", "12 ", "0 "};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(window.lblName[i]->text(), names[i]);
            QCOMPARE(window.lblScore[i]->text(), scores[i]);
        }
        // Rows missing from the file show the defaults.
        for (int i = 5; i < 10; ++i) {
            QCOMPARE(window.lblName[i]->text(), QLatin1Char(' ') + MakerText());
            QCOMPARE(window.lblScore[i]->text(), QStringLiteral("0 "));
        }
    }

    void Layout_rowsColoursAndFonts() {
        frmTopTen window;
        window.InitForm();
        QCOMPARE(Background(window.lblWindowTitle), QColor(128, 128, 128));
        QCOMPARE(window.lblWindowTitle->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The alignment can also carry a vertical flag, so only the horizontal bit is tested.
        QVERIFY(window.lblWindowTitle->alignment() & Qt::AlignHCenter);
        for (int i = 0; i < 10; ++i) {
            // i counts from 0, so position 1 is white and position 2 pale yellow.
            const QColor expected = i % 2 == 0 ? QColor(Qt::white) : QColor(255, 255, 192);
            for (QLabel* label : {window.lblPosition[i], window.lblName[i], window.lblScore[i]}) {
                QCOMPARE(Background(label), expected);
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
                // Rows lie 16 pixels apart, measured from the first: the tenth is 144 pixels below
                // it.
                QCOMPARE(label->y(), window.lblPosition[0]->y() + 16 * i);
            }
            QVERIFY(window.lblScore[i]->alignment() & Qt::AlignRight);
            QVERIFY(window.lblPosition[i]->alignment() & Qt::AlignHCenter);
            QCOMPARE(window.lblName[i]->font().bold(), i == 0);
        }
        QVERIFY(window.cmdOK->isDefault());
        // Equal limits keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    void Keys_enterAndEscapeClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // No key has the code 0, so it can stand for a click on the button.
        QTest::newRow("click") << 0;
    }
    void Keys_enterAndEscapeClose() {
        QFETCH(int, key);
        frmTopTen window;
        window.InitForm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (key == 0)
            QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(&window, Qt::Key(key));
        // Nothing waits here, so the window must be hidden by the time the event call returns.
        QVERIFY(!window.isVisible());
    }

    void Show_centredOnTheGameWindow() {
        QWidget game;
        game.setGeometry(100, 80, 640, 480);
        game.show();
        frmTopTen window(&game);
        window.InitForm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Centres are whole pixels, so halving an odd size can shift them; 2 pixels of slack allow
        // for that.
        QVERIFY(qAbs(window.frameGeometry().center().x() - game.frameGeometry().center().x()) <= 2);
        QVERIFY(qAbs(window.frameGeometry().center().y() - game.frameGeometry().center().y()) <= 2);
    }
};

QTEST_MAIN(TestTopTenWindow)
#include "test_topten_window.moc"
