// SelectListItem, SetTopMost and OpenDocument.

#include "controls/mdlWindowServices.h"
#include "platform/ScriptedPlatform.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {
// Built by a lambda called on the spot. "2" begins both "2" and "20", and "1" begins eleven
// entries, which makes exact and prefix matches easy to tell apart.
const QStringList OneToTwenty = [] {
    QStringList l;
    for (int i = 1; i <= 20; ++i)
        l << QString::number(i);
    return l;
}();
// Two entries begin with "eng" when case is ignored, so the order of the search shows in the
// result.
const QStringList Languages = {"DEUTSCH.LNG", "ENGLISH.LNG", "English (old).LNG", "FRANCAIS.LNG"};
} // namespace

class TestWindowServices : public QObject {
    Q_OBJECT

  private slots:
    void SelectListItem_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("2 is not 20") << OneToTwenty << 0 << "2" << 1 << 1;
        QTest::newRow("20") << OneToTwenty << 0 << "20" << 19 << 19;
        // Entry 5 is selected first. A search going on from there would stop at "10", index 9; the
        // expected 0 shows that it starts at the top.
        QTest::newRow("prefix, first from the top") << OneToTwenty << 5 << "1" << 0 << 0;
        QTest::newRow("case ignored") << Languages << 0 << "english.lng" << 1 << 1;
        QTest::newRow("prefix case ignored") << Languages << 3 << "eng" << 1 << 1;
        // Without a match the result is -1 and the earlier selection stays.
        QTest::newRow("none begins with it") << Languages << 2 << "ITALIANO.LNG" << -1 << 2;
        QTest::newRow("only a prefix counts") << Languages << 2 << "LNG" << -1 << 2;
        QTest::newRow("longer than the entry") << OneToTwenty << 3 << "200" << -1 << 3;
        QTest::newRow("empty list") << QStringList() << -1 << "x" << -1 << -1;
    }
    // Runs each row against a combo box and a list widget, which must agree. The leading :: is
    // needed because this slot has the same name as the function under test and would hide it.
    void SelectListItem() {
        QFETCH(QStringList, entries);
        QFETCH(int, selectedBefore);
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(int, selectedAfter);

        QComboBox combo;
        combo.addItems(entries);
        combo.setCurrentIndex(selectedBefore);
        QCOMPARE(int(::SelectListItem(&combo, text)), result);
        QCOMPARE(combo.currentIndex(), selectedAfter);

        QListWidget list;
        list.addItems(entries);
        list.setCurrentRow(selectedBefore);
        QCOMPARE(int(::SelectListItem(&list, text)), result);
        QCOMPARE(list.currentRow(), selectedAfter);
        // A list widget keeps its current row apart from its selected items, so both are checked:
        // the found entry is selected and no other.
        for (int i = 0; i < list.count(); ++i)
            QCOMPARE(list.item(i)->isSelected(), i == selectedAfter);
    }

    void SelectListItemOnOtherControls() {
        // The label's text equals the text searched for, so -1 comes from the kind of control and
        // not from a failed match.
        QLabel label("2");
        QCOMPARE(int(::SelectListItem(&label, "2")), -1);
        QCOMPARE(int(::SelectListItem(nullptr, "2")), -1);
    }

    void SetTopMost() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(::SetTopMost(&window, true));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Qt hides a widget when its window flags change, so a visible window has to be shown
        // again after each switch.
        QVERIFY(window.isVisible());
        QVERIFY(::SetTopMost(&window, false));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());

        QWidget hidden;
        QVERIFY(::SetTopMost(&hidden, true));
        QVERIFY(!hidden.isVisible()); // a hidden window stays hidden
        QVERIFY(!::SetTopMost(nullptr, true));
    }

    void OpenDocumentGoesThroughThePlatform() {
        // Has to exist before the call, as its list of documents is where the request is observed.
        platform::ScopedScriptedPlatform scripted;
        ::OpenDocument(nullptr, "/some/where/INDEX.HTML");
        QCOMPARE(scripted->documents, QStringList{"/some/where/INDEX.HTML"});
    }
};

QTEST_MAIN(TestWindowServices)
#include "test_windowservices.moc"
