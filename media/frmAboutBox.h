#pragma once

#include <QDialog>

class frmAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutBox(QWidget* parent = nullptr);
    void InitForm();
};

// "Version: 1.00.01"; a major version of 0 or less adds "b".
QString VersionText(int major, int minor, int revision);
