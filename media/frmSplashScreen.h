#pragma once

#include <QWidget>

class frmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmSplashScreen(QWidget* parent = nullptr);
    void InitForm();
};
