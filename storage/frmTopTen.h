/*
 * A dialog whose public label arrays for position, name and score hold ten entries each, open to
 * outside code.
 */
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmTopTen : public QDialog {
    Q_OBJECT
public:
    explicit frmTopTen(QWidget* parent = nullptr);
    void InitForm();

    QLabel* lblWindowTitle = nullptr;
    /* The empty braces null all ten pointers; without them they would start indeterminate. */
    std::array<QLabel*, 10> lblPosition{};
    std::array<QLabel*, 10> lblName{};
    std::array<QLabel*, 10> lblScore{};
    QPushButton* cmdOK = nullptr;

private:
    void SetCaptions();
};
