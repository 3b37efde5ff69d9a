#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class clsPicture;

class frmTranslator : public QDialog {
    Q_OBJECT
public:
    explicit frmTranslator(QWidget* parent = nullptr);
    void InitForm(const QString& sArgLanguageFile);

    QString sLanguageFile;
    QLabel* lblWindowTitle = nullptr;
    clsPicture* imgAuthor = nullptr;
    QLabel *lblNfoName = nullptr, *lblName = nullptr;
    QLabel *lblNfoLanguage = nullptr, *lblLanguage = nullptr;
    QLabel *lblNfoLastUpdate = nullptr, *lblLastUpdate = nullptr;
    QPushButton* cmdOK = nullptr;
};
