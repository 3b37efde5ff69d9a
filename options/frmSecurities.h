#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmSecurities : public QDialog {
    Q_OBJECT
public:
    explicit frmSecurities(QWidget* parent = nullptr);
    void InitForm();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblTitleSecurities = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

private:
    void SetCaptions();
};
