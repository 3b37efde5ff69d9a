#include "language/frmTranslator.h"

#include "controls/mdlControls.h"

#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "resources/mdlPictures.h"
#include "storage/FileAccess.h"
#include "storage/ProgramPath.h"
#include "storage/mdlAPI.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* MakeLabel(QWidget* parent, int left, int top, bool bold, bool underline) {
    QLabel* label = MakePlainLabel(parent, left, top);
    QFont f = label->font();
    f.setBold(bold);
    f.setUnderline(underline);
    label->setFont(f);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

frmTranslator::frmTranslator(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setFont(WindowFont());
    setFixedSize(313, 185);

    lblWindowTitle = MakeTitleLabel(this, QRect(8, 4, 297, 13));

    imgAuthor = new clsPicture(this);
    imgAuthor->setGeometry(8, 28, 101, 101);

    lblNfoName = MakeLabel(this, 124, 28, false, true);
    lblName = MakeLabel(this, 124, 44, true, false);
    lblNfoLanguage = MakeLabel(this, 124, 64, false, true);
    lblLanguage = MakeLabel(this, 124, 80, true, false);
    lblNfoLastUpdate = MakeLabel(this, 124, 100, false, true);
    lblLastUpdate = MakeLabel(this, 124, 116, true, false);

    linSeparatorGray = MakeLine(this, QRect(0, 140, 313, 1), QColor(0x80, 0x80, 0x80));
    linSeparatorWhite = MakeLine(this, QRect(0, 141, 313, 1), Qt::white);

    cmdOK = MakeButton(this, QRect(232, 152, 73, 25), true);
    // Enter reaches the default button; Esc rejects the dialog, which closes it too.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmTranslator::InitForm(const QString& sArgLanguageFile) {
    sLanguageFile = sArgLanguageFile;
    setWindowIcon(LoadIconPicture(101));
    SetCaptions();
    const QString name = LanguageName(sLanguageFile);
    ShowAuthorPicture(name);
    ShowHeader(name);
}

void frmTranslator::SetCaptions() {
    const QString title = Txt("ABOUT", "Translator");
    setWindowTitle(title);
    lblWindowTitle->setText(title);
    SetFittedText(lblNfoName, Txt("ABOUT", "Name"));
    SetFittedText(lblNfoLanguage, Txt("OPTIONS", "Language"));
    SetFittedText(lblNfoLastUpdate, Txt("ABOUT", "Last Update"));
    cmdOK->setText(Txt("BUTTONS", "OK"));
}

void frmTranslator::ShowAuthorPicture(const QString& languageName) {
    imgAuthor->Clear();
    // Without a language name the path would point into LANGUAGE/HELP itself.
    if (languageName.isEmpty()) return;
    const QString path =
        ResolveProgramPath(QStringLiteral("LANGUAGE/HELP/") + languageName + "/AUTHOR.JPG");
    // Read like every outside file: a FIFO or a device never blocks the card.
    const RegularFileRead read = ReadRegularFile(path);
    if (!read.IsRead()) return;
    const QImage image = QImage::fromData(read.bytes);
    // A file that is no picture leaves the field empty, like a missing one.
    if (!image.isNull()) imgAuthor->SetPixmap(QPixmap::fromImage(image));
}

void frmTranslator::ShowHeader(const QString& languageName) {
    QString author, language, version = QStringLiteral("1.0"), lastUpdate;
    // A name too short to have a language name describes no file: the card
    // shows the entries of a file without HEADER.
    if (!languageName.isEmpty()) {
        const clsProfileFile file(LanguageFilePath(sLanguageFile));
        const QString header = QStringLiteral("HEADER");
        author = file.ReadString(header, QStringLiteral("Author"), QString());
        language = file.ReadString(header, QStringLiteral("Language"), QString());
        version = file.ReadString(header, QStringLiteral("Version"), version);
        lastUpdate = file.ReadString(header, QStringLiteral("Last Update"), QString());
    }
    SetFittedText(lblName, author);
    SetFittedText(lblLanguage, language + " (v" + version + ")");
    SetFittedText(lblLastUpdate, lastUpdate);
}
