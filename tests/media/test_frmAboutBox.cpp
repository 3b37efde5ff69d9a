// The About box: captions and pictures, the credits scroller, OK, the licence.

#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/frmAboutBox.h"
#include "platform/ScriptedPlatform.h"
#include "rules/mdlGameState.h"
#include "tests/support/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Ticks until the scroller moves to another page; returns the ticks taken.
int TicksToNextPage(frmAboutBox& box) {
    // With no page shown yet the start is null, so the first tick already counts as a change and 1
    // is returned.
    QWidget* page = box.CurrentPage();
    int ticks = 0;
    // The cap turns a scroller that never changes page into a failed comparison of 10000 ticks,
    // where the test would otherwise hang.
    while (box.CurrentPage() == page && ticks < 10000) {
        box.tmrCredits_Timer();
        ++ticks;
    }
    return ticks;
}

// Gives -1 for a null page as well as for a foreign one, so a lost current page shows up as a
// wrong number in the compared lists.
int IndexOf(const frmAboutBox& box, const QWidget* page) {
    for (int i = 0; i < 3; ++i)
        if (box.picCredits[i] == page) return i;
    return -1;
}

} // namespace

// Most of these tests call tmrCredits_Timer directly and never wait for the 50 ms timer. The
// scroll positions are therefore exact: one call is one tick, and no tick arrives from an event
// loop in between.
class TestAboutBox : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void captionsAndPictures();
    void versionText_data();
    void versionText();
    void firstTickOnlyShowsPageZero();
    void pagesFollowInOrderAndReturnAt64();
    void failedTickIsIgnored();
    void okDuringTheEventsOfATick();
    void okStopsAndForgets();
    void escAndEnterPressOk();
    void everyOpeningStartsAfresh();
    void licensePath_data();
    void licensePath();
};

void TestAboutBox::init() {
    // Qt Test calls this before every test function and every data row, so a language file or
    // program folder set by one row does not reach the next.
    ResetProgramState();
}

void TestAboutBox::captionsAndPictures() {
    // Declared before the form, so it is destroyed after it and outlives everything the form does.
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    QCOMPARE(box.windowTitle(), QStringLiteral("Quintalor...About"));
    QCOMPARE(box.lblAppTitle->text(), AppTitle);
    QCOMPARE(box.lblSystem32->text(), Txt("ABOUT", "System 32"));
    QVERIFY(box.lblCopyright->text().startsWith(QStringLiteral("Copyright (C) 2026 ")));
    QCOMPARE(box.lblVersion->text(), QStringLiteral("Version: 1.00.01"));
    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(box.cmdLicense->text(), QStringLiteral("License"));
    QVERIFY(box.cmdOK->isDefault());

    QCOMPARE(box.imgAppTheme->Picture(), 501);
    QCOMPARE(box.imgLogo->Picture(), 502);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(box.imgPortrait[i]->Picture(), 403 + i);
    QVERIFY(!box.imgAppIcon->pixmap().isNull());

    // Pages enter from below the 69 visible pixels, all hidden at first.
    const QRect first[] = {{2, 66, 241, 257}, {2, 68, 241, 289}, {2, 68, 241, 257}};
    for (int i = 0; i < 3; ++i) {
        // The three tops differ: page 0 starts at 66, the others at 68. That difference of 2 comes
        // back in the entry positions and tick counts of pagesFollowInOrderAndReturnAt64.
        QCOMPARE(box.picCredits[i]->geometry(), first[i]);
        QVERIFY(box.picCredits[i]->isHidden());
        QCOMPARE(box.picCredits[i]->parentWidget(), box.picContainer);
    }
    QCOMPARE(box.picContainer->geometry(), QRect(12, 204, 245, 69));
    QVERIFY(box.tmrCredits->isActive());
    QCOMPARE(box.tmrCredits->interval(), 50);
}

void TestAboutBox::versionText_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    // Minor and revision are padded to two digits and the major number is not: 1, 0, 1 gives
    // 1.00.01, while 10 and 12 keep their own width.
    QTest::newRow("release") << 1 << 0 << 1 << "Version: 1.00.01";
    QTest::newRow("two-digit parts") << 2 << 10 << 12 << "Version: 2.10.12";
    QTest::newRow("major 0 is a beta") << 0 << 90 << 3 << "Version: 0.90.03b";
    QTest::newRow("major below 0 is a beta") << -1 << 0 << 0 << "Version: -1.00.00b";
}

void TestAboutBox::versionText() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    QCOMPARE(VersionText(major, minor, revision), text);
}

void TestAboutBox::firstTickOnlyShowsPageZero() {
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    // InitForm starts the timer but chooses no page. The index is already 0 while the page is
    // still null, so the index alone does not tell whether a page is showing.
    QCOMPARE(box.CurrentPage(), nullptr);
    QCOMPARE(int(box.PageIndex()), 0);

    // The first tick only makes page 0 current and visible: it stays at 66 and no events are run.
    box.tmrCredits_Timer();
    QCOMPARE(box.CurrentPage(), box.picCredits[0]);
    QVERIFY(!box.picCredits[0]->isHidden());
    QCOMPARE(box.picCredits[0]->y(), 66);
    QCOMPARE(desktop->doEventsCount, 0);

    // From the second tick on, a tick runs the events once and moves the page up by one pixel,
    // here from 66 to 65.
    box.tmrCredits_Timer();
    QCOMPARE(box.picCredits[0]->y(), 65);
    QCOMPARE(desktop->doEventsCount, 1);
}

void TestAboutBox::pagesFollowInOrderAndReturnAt64() {
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    box.tmrCredits_Timer();

    // Page 0 is entered by hand before the loop, so four changes give five entries in the order
    // but only four tick counts.
    QList<int> order{IndexOf(box, box.CurrentPage())};
    QList<int> ticks;
    QList<int> entryTops; // where each new page stands after its first tick
    for (int change = 0; change < 4; ++change) {
        QWidget* leaving = box.CurrentPage();
        ticks << TicksToNextPage(box);
        order << IndexOf(box, box.CurrentPage());
        entryTops << box.CurrentPage()->y();
        QCOMPARE(int(box.PageIndex()), order.last());
        // The page that leaves is hidden and parked at 64 at once. It starts there on its next
        // turn, whatever its first position was.
        QVERIFY(leaving->isHidden());
        QCOMPARE(leaving->y(), 64);
        QVERIFY(!box.CurrentPage()->isHidden());
    }
    QCOMPARE(order, (QList<int>{0, 1, 2, 0, 1}));
    // A page leaves once its top is above -252; a page shown again starts at 64.
    QCOMPARE(entryTops, (QList<int>{68 - 1, 68 - 1, 64 - 1, 64 - 1}));
    // Page 0 needs 319 moves from 66 to -253, and tick 320 changes the page. That same tick
    // already moves the new page from 68 to 67, so pages 1 and 2 each take 320 moves and a change,
    // 321. Back from 64, page 0 stands at 63 after its entry tick: 316 moves and a change, 317.
    QCOMPARE(ticks, (QList<int>{320, 321, 321, 317}));
}

void TestAboutBox::failedTickIsIgnored() {
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    box.tmrCredits_Timer();
    bool fail = true;
    // The hook throws once and then behaves, so the same page meets a failed tick followed by a
    // good one.
    desktop->onDoEvents = [&] {
        if (fail) {
            fail = false;
            throw std::runtime_error("window service failed");
        }
    };
    box.tmrCredits_Timer();
    // The exception must stay inside the timer method, and the failed tick must not move the page:
    // it is still at 66, and the next tick goes on to 65 as if nothing had happened.
    QCOMPARE(box.picCredits[0]->y(), 66);
    box.tmrCredits_Timer();
    QCOMPARE(box.picCredits[0]->y(), 65);
    QCOMPARE(box.CurrentPage(), box.picCredits[0]);
}

void TestAboutBox::okDuringTheEventsOfATick() {
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    box.tmrCredits_Timer();
    // OK is clicked while the tick is still on the stack, so the current page becomes null in the
    // middle of it. The tick has to notice this after the events and must neither move a page nor
    // bring one back. The hook is set after the first tick, which runs no events.
    desktop->onDoEvents = [&] { box.cmdOK->click(); };
    box.tmrCredits_Timer();
    QCOMPARE(box.CurrentPage(), nullptr);
    QVERIFY(!box.tmrCredits->isActive());
}

void TestAboutBox::okStopsAndForgets() {
    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    // Without showing the box, the later check that it is no longer visible would prove nothing.
    box.show();
    box.tmrCredits_Timer();
    // Scrolling on to page 1 makes sure that OK forgets a later page too, not just the first one.
    TicksToNextPage(box);
    QCOMPARE(box.CurrentPage(), box.picCredits[1]);

    QTest::mouseClick(box.cmdOK, Qt::LeftButton);
    QCOMPARE(box.CurrentPage(), nullptr);
    QVERIFY(!box.tmrCredits->isActive());
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestAboutBox::escAndEnterPressOk() {
    platform::ScopedScriptedPlatform desktop;
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        frmAboutBox box;
        box.InitForm();
        box.show();
        // In a Qt dialog a focused push button normally takes Enter away from the default button.
        // Focus on License is therefore the case in which Enter could open the licence instead of
        // closing the box.
        box.cmdLicense->setFocus();
        box.tmrCredits_Timer();
        QTest::keyClick(&box, key);
        QVERIFY2(!box.isVisible(), qPrintable(QString::number(key)));
        QVERIFY(!box.tmrCredits->isActive());
        QCOMPARE(box.CurrentPage(), nullptr);
    }
    // Enter on the License button's focus did not open the licence.
    QVERIFY(desktop->documents.isEmpty());
}

void TestAboutBox::everyOpeningStartsAfresh() {
    platform::ScopedScriptedPlatform desktop;
    QList<int> firstPages;
    QWidget* previous = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        // The handler stands in for the user while the box is modal, so it must be queued before
        // ShowAboutBox is called. Each opening queues its own.
        desktop->modalHandlers.push_back([&](QDialog* dialog) {
            auto* box = qobject_cast<frmAboutBox*>(dialog);
            // The cast to int is needed because all returns of a lambda without a declared type
            // must agree, and the others are int.
            if (!box) return int(QDialog::Rejected);
            previous = box;
            if (box->windowTitle() != QStringLiteral("Quintalor...About")) return -1;
            // A box that still had a page from the opening before would leave here early; the page
            // list then comes out too short and the last comparison fails.
            if (!box->tmrCredits->isActive() || box->CurrentPage()) return -1;
            box->tmrCredits_Timer();
            firstPages << IndexOf(*box, box->CurrentPage());
            TicksToNextPage(*box); // leave it scrolling page 1
            firstPages << IndexOf(*box, box->CurrentPage());
            box->cmdOK->click();
            return box->result();
        });
        ShowAboutBox(nullptr);
    }
    // Only tested for null, to show that a handler met an About box. The box itself may be gone by
    // now, so the pointer must not be followed.
    QVERIFY(previous);
    QCOMPARE(desktop->modalDialogs, (QStringList{"frmAboutBox", "frmAboutBox"}));
    QCOMPARE(firstPages, (QList<int>{0, 1, 0, 1}));
}

void TestAboutBox::licensePath_data() {
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("opened"); // relative to the program folder
    QTest::newRow("lower case finds the file on disk") << "english.lng"
                                                       << "LANGUAGE/LICENSE/ENGLISH.TXT";
    QTest::newRow("as installed") << "ENGLISH.LNG"
                                  << "LANGUAGE/LICENSE/ENGLISH.TXT";
    QTest::newRow("another language") << "Deutsch.lng"
                                      << "LANGUAGE/LICENSE/DEUTSCH.TXT";
    QTest::newRow("no such licence keeps the stored letters") << "french.lng"
                                                              << "LANGUAGE/LICENSE/french.TXT";
    // With nothing before the extension there is no name to build on, so the English licence is
    // used, just as for an empty setting.
    QTest::newRow("too short for a name") << ".LNG"
                                          << "LANGUAGE/LICENSE/ENGLISH.TXT";
    QTest::newRow("empty") << ""
                           << "LANGUAGE/LICENSE/ENGLISH.TXT";
}

void TestAboutBox::licensePath() {
    QFETCH(QString, languageFile);
    QFETCH(QString, opened);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folders are made in other letters than the program asks for, so on a file system that
    // minds case a plain path would not find them.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("language/License")));
    for (const char* name : {"ENGLISH.TXT", "DEUTSCH.TXT"}) {
        QFile text(folder.filePath(QStringLiteral("language/License/") + QLatin1String(name)));
        QVERIFY(text.open(QIODevice::WriteOnly));
    }
    platform::SetProgramFolder(folder.path());
    LanguageFile = languageFile;

    platform::ScopedScriptedPlatform desktop;
    frmAboutBox box;
    box.InitForm();
    QTest::mouseClick(box.cmdLicense, Qt::LeftButton);
    // The second click shows that the button works again after the first and asks for the same
    // file.
    QTest::mouseClick(box.cmdLicense, Qt::LeftButton);

    QString expected = folder.filePath(opened);
    // The folders on disk are found in their own letter case.
    expected.replace(QStringLiteral("LANGUAGE/LICENSE"), QStringLiteral("language/License"));
    QCOMPARE(desktop->documents, (QStringList{expected, expected}));
    QCOMPARE(box.cmdLicense->text(), QStringLiteral("License"));
    QVERIFY(desktop->boxes.empty());

    // A licence the desktop cannot show is told, with the file to open by hand.
    desktop->documentsFail = true;
    QTest::mouseClick(box.cmdLicense, Qt::LeftButton);
    QCOMPARE(desktop->boxes.size(), size_t(1));
    QVERIFY2(desktop->boxes[0].text.endsWith("\n" + expected), qPrintable(desktop->boxes[0].text));
}

// The class is declared in a .cpp file, so the moc output has to be included after it; without it
// the Q_OBJECT members would not link.
QTEST_MAIN(TestAboutBox)
#include "test_frmAboutBox.moc"
