#pragma once
// A picture control: stretches its picture to its own size, remembers the
// number it shows (0 when cleared) and reports mouse-down with the button.
// The picture is stretched once, when it is set (or the control's size or
// screen changes), not on every repaint.

#include <QPixmap>
#include <QWidget>

class clsPicture : public QWidget {
    Q_OBJECT
  public:
    explicit clsPicture(QWidget* parent = nullptr);

    // Shows bitmap number of the picture store; 0 clears.
    void SetPicture(int number);
    // Shows a picture that is not in the store (a portrait from a file); number 0.
    void SetPixmap(const QPixmap& pixmap);
    void Clear() { SetPicture(0); }
    int Picture() const { return m_number; }
    bool HasPicture() const { return !m_pixmap.isNull(); }
    // How many times a picture was put in (tests check "not loaded again").
    int LoadCount() const { return m_loads; }

    // A control that takes no mouse input lets the press fall to the window.
    void SetTakesMouse(bool takes);
    void SetBorder(bool border) {
        m_border = border;
        update();
    }
    // Appended to the picture's description for screen readers ("held").
    void SetAccessibleSuffix(const QString& suffix);

  signals:
    // button: 1 left, 2 right, 4 middle.
    void mouseDown(int button, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    void UpdateAccessibleName();
    // The picture as it is painted: at the control's size and pixel ratio.
    void Stretch();
    QPixmap m_pixmap;
    QPixmap m_source; // only for a picture not in the store

    int m_number = 0;
    int m_loads = 0;
    bool m_border = false;
    QString m_suffix;
};
