#pragma once

#include <QDialog>
#include <functional>

// The options dialog. reinitTable runs after the settings were saved and
// loaded again (the game table's InitForm).
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(QWidget* parent, std::function<void()> reinitTable);
    void InitForm();
    // (controls and procedures: see frmOptions.cpp)

private:
    std::function<void()> m_reinitTable;
};
