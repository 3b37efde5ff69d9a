// The splash screen: a fixed borderless picture above everything, with the copyright line.

#include "controls/clsPicture.h"
#include "media/frmSplashScreen.h"
#include "media/mdlCopyright.h"
#include "platform/ScriptedPlatform.h"
#include "storage/mdlDeCrypt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class TestSplashScreen : public QObject {
    Q_OBJECT
  private slots:
    void copyrightLine();
    void initForm();
    void keepsItsSize();
};

void TestSplashScreen::copyrightLine() {
    QCOMPARE(CopyrightLine(),
             QStringLiteral("Copyright (C) 2026 ") + MakerText() + ". All rights reserved.");
    // An empty maker would still satisfy the comparison above, because both sides would have the
    // same gap.
    QVERIFY(!MakerText().isEmpty());
}

void TestSplashScreen::initForm() {
    platform::ScopedScriptedPlatform desktop;
    frmSplashScreen splash;
    splash.InitForm();

    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    // The window type is a field of several bits, and the types share some of them. It has to be
    // masked out and compared whole; testFlag could match another type.
    QVERIFY((flags & Qt::WindowType_Mask) == Qt::SplashScreen ||
            (flags & Qt::WindowType_Mask) == Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));

    QCOMPARE(splash.size(), QSize(400, 247));
    QCOMPARE(splash.imgSplash->Picture(), 503);
    QCOMPARE(splash.imgSplash->geometry(), QRect(0, 0, 400, 247));

    QCOMPARE(splash.lblCopyright->text(), CopyrightLine());
    QCOMPARE(splash.lblCopyright->pos(), QPoint(96, 220));
    // The label is exactly as large as its text needs, so a change of maker or font neither cuts
    // the line nor leaves spare room.
    QCOMPARE(splash.lblCopyright->size(), splash.lblCopyright->sizeHint());

    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Centred in the available area, which leaves out panels and task bars, not on the full
    // screen.
    QCOMPARE(splash.frameGeometry().center(), screen->availableGeometry().center());
}

void TestSplashScreen::keepsItsSize() {
    platform::ScopedScriptedPlatform desktop;
    frmSplashScreen splash;
    splash.InitForm();
    splash.show();
    // Qt holds a resize within the minimum and maximum size, so the picture's 400 by 247 must
    // survive this request.
    splash.resize(640, 480);
    QCOMPARE(splash.size(), QSize(400, 247));
}

QTEST_MAIN(TestSplashScreen)
#include "test_frmSplashScreen.moc"
