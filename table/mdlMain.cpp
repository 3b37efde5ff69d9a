#include "table/mdlMain.h"

#include <QApplication>
#include <QWidget>

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setWindowTitle(QStringLiteral("Quintalor"));
    w.setFixedSize(663, 478);
    w.show();
    return app.exec();
}
