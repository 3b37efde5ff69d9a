// Texts from players and from files are shown as they are: markup in a name,
// a language text or a translator's entry is never interpreted.

#include "advisor/AdvisorLink.h"
#include "advisor/AdvisorTexts.h"
#include "advisor/AdvisorWindow.h"
#include "language/mdlLanguage.h"
#include "platform/QtPlatform.h"
#include "program/mdlMain.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"
#include "table/frmVideoPoker.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace {

// A language file whose every text and header entry is markup.
QByteArray MarkupLanguage() {
    QByteArray file = "[HEADER]\r\nAuthor=<b>Mallory</b>\r\nLanguage=<h1>Markup</h1>\r\n"
                      "Version=<i>2</i>\r\nLast Update=<u>today</u>\r\n";
    QByteArray section;
    for (const StringKey& k : StringKeys) {
        if (section != k.section) {
            section = k.section;
            file += "[" + section + "]\r\n";
        }
        file += QByteArray(k.key) + "=<b>" + QByteArray(k.key) + "</b>\r\n";
    }
    file += "[ADVISOR]\r\n";
    for (const advisor::AdvisorTextKey& k : advisor::AdvisorTextKeys)
        file += QByteArray(k.key) + "=<b>" + QByteArray(k.key) + "</b>\r\n";
    return file;
}

// What Qt shows of a text that may be taken as markup (a tooltip, a chart's
// title, legend or label).
QString Shown(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Labels that would render their text as markup.
QStringList MarkupLabels(QWidget* window) {
    QStringList found;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            found << label->text();
    return found;
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowShowsMarkupAsText() {
        WindowsFixture f;
        f.Write("LANGUAGE/STRINGS/MARKUP.LNG", MarkupLanguage());
        f.UseLanguage("markup.lng");
        QCOMPARE(Txt("MENU", "Save"), QStringLiteral("<b>Save</b>"));
        for (const auto& w : f.BuildWindows()) {
            const QStringList markup = MarkupLabels(w.widget);
            QVERIFY2(markup.isEmpty(), qPrintable(w.name + ": " + markup.join(" | ")));
        }
    }

    // The Advisor link's tooltip, and the titles, legends and labels of the
    // Advisor's charts: texts of the language file, shown as written.
    void advisorTooltipAndChartsShowMarkupAsText() {
        QTemporaryDir data; // the Advisor's statistics, this test's own
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        WindowsFixture f;
        const QString plugin = QStringLiteral("quintalor-charts.so");
        QVERIFY(QFile::copy(QStringLiteral(QUINTALOR_PROGRAM_DIR "/") + plugin,
                            f.folder.filePath(plugin)));
        f.Write("LANGUAGE/STRINGS/MARKUP.LNG", MarkupLanguage());
        f.UseLanguage("markup.lng");
        frmVideoPoker table;
        advisor::AdvisorLink* link = AttachAdvisor(table);
        table.InitForm();
        QCOMPARE(advisor::AdvisorText("Open Advisor"), QStringLiteral("<b>Open Advisor</b>"));
        QCOMPARE(Shown(link->toolTip()), advisor::AdvisorText("Open Advisor"));

        link->Toggle();
        advisor::AdvisorWindow* window = link->Advisor();
        QVERIFY(window);
        window->tabPages->setCurrentIndex(3);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList shown;
        for (QGraphicsView* view : window->findChildren<QGraphicsView*>())
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
                    shown << text->toPlainText();
        QStringList missing;
        for (const char* key : {"Return", "Exact Return", "Hands", "Count", "Expected"})
            if (!shown.contains(advisor::AdvisorText(key))) missing << advisor::AdvisorText(key);
        for (int c = 1; c <= 8; ++c)
            if (!shown.contains(Txt("SCORE TABLE", CategoryKey(c))))
                missing << Txt("SCORE TABLE", CategoryKey(c));
        QVERIFY2(missing.isEmpty(), qPrintable("not shown as written: " + missing.join(" | ") +
                                               "; shown: " + shown.join(" | ")));
    }

    // A name that is a heading, and one that points the picture loader at a
    // device, typed into the name prompt.
    void topTenNamesShowAsTyped() {
        WindowsFixture f;
        const QString path = TopTenPath();
        CreateTopTenFile();
        const QString big = QStringLiteral("<h1>BIG</h1>");
        const QString device = QStringLiteral("<img src=/dev/zero>");
        WriteIniString(TopTenSection, TopTenNameKey(1), TextToHex(big), path);
        WriteIniString(TopTenSection, TopTenNameKey(2), TextToHex(device), path);

        frmTopTen window;
        window.InitForm();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.grab().isNull());
        QCOMPARE(window.lblName[0]->text(), " " + big);
        QCOMPARE(window.lblName[1]->text(), " " + device);
        // A heading would be far taller than the row.
        QVERIFY(window.lblName[0]->sizeHint().height() <= window.lblName[0]->height() + 4);
    }

    void inputBoxPromptIsText() {
        platform::QtPlatform desktop;
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text().contains("Name"))
                    seen << (label->textFormat() == Qt::PlainText ? "plain" : "markup");
            dialog->reject();
        });
        const QString answer =
            desktop.InputBox(nullptr, QStringLiteral("<b>Name</b>"), AppTitle, QString());
        QCOMPARE(answer, QString());
        QCOMPARE(seen, QStringList{"plain"});
    }
};

QTEST_MAIN(TestPlainText)
#include "test_plaintext.moc"
