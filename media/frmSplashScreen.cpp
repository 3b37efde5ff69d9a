#include "media/frmSplashScreen.h"

#include "controls/mdlControls.h"

#include "controls/clsPicture.h"
#include "controls/mdlWindowServices.h"
#include "media/mdlCopyright.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

frmSplashScreen::frmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedSize(Width, Height);

    imgSplash = new clsPicture(this);
    imgSplash->setGeometry(0, 0, Width, Height);
    imgSplash->SetTakesMouse(false);

    lblCopyright = MakePlainLabel(this, 96, 220);
    lblCopyright->setFont(WindowFont());
    lblCopyright->setAttribute(Qt::WA_TranslucentBackground);
    lblCopyright->setForegroundRole(QPalette::WindowText);

    CentreOnScreen();
}

void frmSplashScreen::InitForm() {
    SetTopMost(this, true);
    SetCaptions();
    imgSplash->SetPicture(Picture);
}

void frmSplashScreen::ShowPainted() {
    show();
    // Each sync is a round trip to the window system: the window's expose
    // has come in and been painted once Painted() says so, and the last
    // sync sees the paint itself through to the screen.
    QElapsedTimer waited;
    waited.start();
    do {
        QGuiApplication::sync();
    } while (!m_painted && waited.elapsed() < MaxPaintWaitMs);
    QGuiApplication::sync();
}

void frmSplashScreen::paintEvent(QPaintEvent*) {
    m_painted = true;
}

void frmSplashScreen::SetCaptions() {
    SetFittedText(lblCopyright, CopyrightLine());
}

void frmSplashScreen::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
}

void frmSplashScreen::resizeEvent(QResizeEvent* event) {
    // The window manager may still try; the picture is drawn for this size only.
    if (event->size() != QSize(Width, Height)) resize(Width, Height);
    QWidget::resizeEvent(event);
}
