#pragma once
// The About box: title, version, copyright, the scrolling credits and the
// licence text of the player's language.

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class clsPicture;

class frmAboutBox : public QDialog {
    Q_OBJECT
  public:
    static constexpr int CreditsInterval = 50; // ms per pixel of scrolling

    explicit frmAboutBox(QWidget* parent = nullptr);
    void InitForm();

    // One step of the credits scroller (the body of tmrCredits).
    void tmrCredits_Timer();
    // The scroller state: the page climbing now (nullptr before the first
    // tick and after OK) and its index.
    QWidget* CurrentPage() const { return m_currentPage; }
    int16_t PageIndex() const { return m_pageIndex; }

    // The path the License button opens, letter case resolved on disk.
    static QString LicensePath(const QString& languageFile);

    clsPicture* imgAppTheme;
    QLabel* imgAppIcon;
    QLabel* lblAppTitle;
    QLabel* lblSystem32;
    QLabel* lblCopyright;
    QWidget* linSeparator;
    QWidget* linHighlight;
    QWidget* picContainer;
    std::array<QWidget*, 3> picCredits{};
    std::vector<QLabel*> lblCredits;
    clsPicture* imgLogo;
    std::array<clsPicture*, 5> imgPortrait{};
    QPushButton* cmdOK;
    QPushButton* cmdLicense;
    QLabel* lblVersion;
    QTimer* tmrCredits;

  public slots:
    // Esc and the close box press OK, as Enter does.
    void reject() override;

  private:
    void SetCaptions();
    void BuildCredits();
    QLabel* AddCreditLine(QWidget* page, int top, const QString& text, bool bold = false);
    QLabel* AddCreditLineCentred(QWidget* page, int top, const QString& text, bool bold = false);
    void AddHeading(QWidget* page, int top, const QString& text);
    clsPicture* AddPortrait(QWidget* page, int top);
    void cmdOK_Click();
    void cmdLicense_Click();

    QWidget* m_currentPage = nullptr;
    int16_t m_pageIndex = 0;
};

// "Version: 1.00.01"; a major version of 0 or less adds "b".
QString VersionText(int major, int minor, int revision);

// Opens the About box modally over owner; a new box every time.
void ShowAboutBox(QWidget* owner);
