#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The password window of CheckPassword: sets PasswordAccepted on the right
// password and closes; a wrong one is reported and the window stays open.
class frmSecurities : public QDialog {
    Q_OBJECT
  public:
    explicit frmSecurities(QWidget* parent = nullptr);
    void InitForm();
    void cmdOK_Click();
    void cmdCancel_Click();
    // "?": what the lock is and how to get past it.
    void cmdHelp_Click();

    QLabel* lblTitleSecurities = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QFrame *linSeparatorWhite = nullptr, *linSeparatorGray = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

    // Every way out (OK, Cancel, Esc, the close box) empties the box.
    void done(int result) override;

  private:
    void SetCaptions();
};
