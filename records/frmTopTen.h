#pragma once
// The window that shows the top-ten table.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

class frmTopTen : public QDialog {
    Q_OBJECT
  public:
    explicit frmTopTen(QWidget* parent = nullptr);
    // Writes the default table when there is none, then fills the rows from it.
    void InitForm();

    QLabel* lblWindowTitle = nullptr;
    std::array<QLabel*, 10> lblPosition{};
    std::array<QLabel*, 10> lblName{};
    std::array<QLabel*, 10> lblScore{};
    QFrame* linWhite = nullptr;
    QFrame* linGrey = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetCaptions();
};
