#pragma once
// A label that reports a left click (the menu labels, the page links).

#include <QLabel>

class clsLinkLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};
