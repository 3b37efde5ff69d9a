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

    clsPicture* imgSplash;
    QLabel* lblCopyright;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetCaptions();
    void CentreOnScreen();
};
