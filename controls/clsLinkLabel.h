#pragma once
// A label that reports a left click (the menu labels, the page links). Its
// text is shown as it is, never as markup; disabled, it is drawn greyed.

#include <QLabel>

class clsLinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit clsLinkLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void KeepDisabledLook();
};
