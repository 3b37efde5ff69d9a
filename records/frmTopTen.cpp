/*
 * Builds a fixed-size dialog of ten striped rows and fills it from the top-ten profile file. The
 * constructor creates and places the widgets but gives the rows no text beyond their positions, so
 * InitForm has to run before the window is shown to set the captions, names and scores. Running
 * InitForm again rereads the file into the same labels. The widgets are children of the dialog,
 * which deletes them with itself.
 */
#include "records/frmTopTen.h"

#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "records/mdlVideoPoker.h"
#include "resources/mdlPictures.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int FormWidth = 280;
constexpr int TitleHeight = 24;
constexpr int FirstRowTop = 32;
constexpr int RowHeight = 16; // 240 twips
constexpr int PositionLeft = 0, PositionWidth = 36;
constexpr int NameLeft = 36, NameWidth = 156;
constexpr int ScoreLeft = 192, ScoreWidth = FormWidth - ScoreLeft;
// Ten rows of 16 from 32 end at 192, and the gap of 8 puts the lines at 200. The button then
// starts at 210 and the form is 246 high, so a change to the row height moves everything below.
constexpr int LinesTop = FirstRowTop + 10 * RowHeight + 8;
constexpr int ButtonWidth = 88, ButtonHeight = 26;
constexpr int ButtonTop = LinesTop + 10;
constexpr int FormHeight = ButtonTop + ButtonHeight + 10;

const QColor TitleGrey(128, 128, 128);
const QColor LightYellow(255, 255, 192);

// row counts from 0: even rows are white and odd ones yellow, so the first row is white.
QLabel* RowLabel(QWidget* parent, int left, int width, int row, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    // Names are whatever a player typed: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, FirstRowTop + row * RowHeight, width, RowHeight);
    label->setAlignment(align | Qt::AlignVCenter);
    SetColours(label, Qt::black, row % 2 == 0 ? QColor(Qt::white) : LightYellow);
    return label;
}

QFrame* Line(QWidget* parent, int top, const QColor& colour) {
    return MakeLine(parent, QRect(0, top, FormWidth, 1), colour);
}

} // namespace

frmTopTen::frmTopTen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmTopTen"));
    setFixedSize(FormWidth, FormHeight);
    setSizeGripEnabled(false);

    lblWindowTitle = new QLabel(this);
    lblWindowTitle->setTextFormat(Qt::PlainText);
    lblWindowTitle->setObjectName(QStringLiteral("lblWindowTitle"));
    lblWindowTitle->setGeometry(0, 0, FormWidth, TitleHeight);
    lblWindowTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lblWindowTitle->font();
    titleFont.setBold(true);
    lblWindowTitle->setFont(titleFont);
    SetColours(lblWindowTitle, Qt::white, TitleGrey);

    for (int i = 0; i < 10; ++i) {
        lblPosition[i] = RowLabel(this, PositionLeft, PositionWidth, i, Qt::AlignHCenter);
        lblPosition[i]->setText(QString::number(i + 1));
        lblName[i] = RowLabel(this, NameLeft, NameWidth, i, Qt::AlignLeft);
        lblScore[i] = RowLabel(this, ScoreLeft, ScoreWidth, i, Qt::AlignRight);
    }
    // The font is changed in a copy and set on the first name alone, which makes the leader stand
    // out.
    QFont bold = lblName[0]->font();
    bold.setBold(true);
    lblName[0]->setFont(bold);

    linGrey = Line(this, LinesTop, QColor(128, 128, 128));
    linWhite = Line(this, LinesTop + 1, Qt::white);

    cmdOK = MakeButton(
        this, QRect((FormWidth - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight), true);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Escape rejects a QDialog by itself, which makes cmdOK the cancel button too.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmTopTen::SetCaptions() {
    setWindowTitle(Txt("MENU", "Scores"));
    lblWindowTitle->setText(Txt("MENU", "Top Ten"));
    cmdOK->setText(Txt("BUTTONS", "OK"));
}

void frmTopTen::InitForm() {
    setWindowIcon(LoadIconPicture(101));
    SetCaptions();

    const QString path = TopTenPath();
    CreateTopTenFile(path);
    const clsProfileFile file(path);
    const QString maker = TextToHex(MakerText());
    // The fallbacks are hex-encoded because HexToText decodes whatever ReadString returns, a
    // missing key's default included.
    const QString zero = TextToHex(QStringLiteral("0"));
    for (int i = 0; i < 10; ++i) {
        // The file's keys count rows from 1, the label arrays from 0.
        const int row = i + 1;
        lblName[i]->setText(QLatin1Char(' ') +
                            HexToText(file.ReadString(TopTenSection, TopTenNameKey(row), maker)));
        const QString score = HexToText(file.ReadString(TopTenSection, TopTenScoreKey(row), zero));
        const auto value = TopTenScoreValue(score);
        // A score that gives no value is shown as its decoded text. The added space keeps it off
        // the right edge.
        lblScore[i]->setText((value ? value->Format() : score) + QLatin1Char(' '));
    }
}

void frmTopTen::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        const QRect game = owner->window()->frameGeometry();
        // rect() starts at 0,0, so its centre is half the dialog's size, and subtracting it turns
        // the game window's centre into the dialog's top-left corner.
        move(game.center() - rect().center());
    }
    QDialog::showEvent(event);
}
