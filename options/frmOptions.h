#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class clsLinkLabel;
class clsPicture;

// The options dialog. reinitTable runs after the settings were saved and
// loaded again (the game table's InitForm).
class frmOptions : public QDialog {
    Q_OBJECT
  public:
    frmOptions(QWidget* parent, std::function<void()> reinitTable);
    void InitForm();

    // page: 0 Game Settings, 1 Layout, 2 Securities.
    void ShowPage(int page);
    void SetCaptions();
    void FillControls();
    // May empty the Securities entries and warn; false keeps the dialog open.
    bool CanSave();
    // Writes all fourteen settings in one write of the store. False, with
    // nothing written and the player warned, when the new password could not
    // be hashed or the store could not be written.
    bool SaveOptions();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmbMusicMode_Click();
    void cmbTheme_Click();
    void lblLanguage_Click();

    // The page shown (0 to 2).
    int CurrentPage() const { return m_page; }

    // Frame of the dialog.
    QFrame* shpBackGround = nullptr;
    clsLinkLabel *lblGameSettings = nullptr, *lblLayout = nullptr, *lblSecurities = nullptr;
    QFrame *linSeparatorGray = nullptr, *linSeparatorVertical = nullptr,
           *linSeparatorWhite = nullptr;
    QWidget *fraGameSettings = nullptr, *fraLayout = nullptr, *fraSecurities = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

    // Page Game Settings.
    QLabel* lblTitleGameSettings = nullptr;
    QLabel *lblStartCredit = nullptr, *lblMaxBet = nullptr, *lblMaxRaise = nullptr,
           *lblRaiseMode = nullptr, *lblMusicMode = nullptr, *lblSoundFXMode = nullptr;
    QComboBox *cmbStartCredit = nullptr, *cmbMaxBet = nullptr, *cmbMaxRaise = nullptr,
              *cmbRaiseMode = nullptr, *cmbMusicMode = nullptr, *cmbSoundFXMode = nullptr;

    // Page Layout.
    QLabel* lblTitleLayout = nullptr;
    clsLinkLabel* lblLanguage = nullptr;
    QLabel* lblTheme = nullptr;
    QComboBox *cmbLanguage = nullptr, *cmbTheme = nullptr;
    clsPicture* picTheme = nullptr;

    // Page Securities.
    QLabel* lblTitleSecurities = nullptr;
    QLabel *lblPassword = nullptr, *lblConfirm = nullptr;
    QLineEdit *txtPassword = nullptr, *txtConfirm = nullptr;
    QCheckBox *chkApplyPassword = nullptr, *chkStartEnd = nullptr, *chkNewGame = nullptr,
              *chkSaveGame = nullptr, *chkOther = nullptr;

    // Every way out empties the password boxes.
    void done(int result) override;

  protected:
    // F1: the help page, as from the table.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    std::function<void()> m_reinitTable;
    int m_page = 0;
};
