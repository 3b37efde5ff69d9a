#pragma once
// The borderless picture that stays above everything while the program starts.

#include <QWidget>

class QLabel;
class clsPicture;

class frmSplashScreen : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Width = 400;
    static constexpr int Height = 247;
    static constexpr int Picture = 503;

    explicit frmSplashScreen(QWidget* parent = nullptr);
    void InitForm();
    // Shows the window and returns once its picture is on the screen, so
    // that nothing drawn after it keeps the window empty; after at most
    // MaxPaintWaitMs when the window system never shows it.
    void ShowPainted();
    bool Painted() const { return m_painted; }
    static constexpr int MaxPaintWaitMs = 250;

    clsPicture* imgSplash;
    QLabel* lblCopyright;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetCaptions();
    void CentreOnScreen();
    bool m_painted = false;
};
