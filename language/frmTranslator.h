#pragma once
// The translator card: who translated a language file, with the picture,
// language, version and date from the file's HEADER section.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class clsPicture;

class frmTranslator : public QDialog {
    Q_OBJECT
  public:
    explicit frmTranslator(QWidget* parent = nullptr);
    // sArgLanguageFile: a file name of LANGUAGE/STRINGS as the options dialog
    // lists it ("english.lng").
    void InitForm(const QString& sArgLanguageFile);

    QString sLanguageFile;
    QLabel* lblWindowTitle = nullptr;
    clsPicture* imgAuthor = nullptr;
    QLabel *lblNfoName = nullptr, *lblName = nullptr;
    QLabel *lblNfoLanguage = nullptr, *lblLanguage = nullptr;
    QLabel *lblNfoLastUpdate = nullptr, *lblLastUpdate = nullptr;
    QFrame *linSeparatorGray = nullptr, *linSeparatorWhite = nullptr;
    QPushButton* cmdOK = nullptr;

  private:
    void SetCaptions();
    void ShowAuthorPicture(const QString& languageName);
    void ShowHeader(const QString& languageName);
};
