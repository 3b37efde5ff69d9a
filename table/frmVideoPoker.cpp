/*
 * Builds the table window at fixed pixel places and holds its small display helpers. The
 * constructor creates each control once and wires the mouse and click signals to the handlers; the
 * controls then wait for InitForm, which gives them captions, pictures and cursors and ends by
 * entering the insert-coin mode. InitForm may run again on a live table, so it sets contents only
 * and creates nothing. Painting draws the background pixmap InitForm loaded, and the labels let it
 * show through. Flash runs events between its steps, so other handlers may run before it returns.
 */
#include "table/frmVideoPoker.h"

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int TableWidth = 663, TableHeight = 478;

constexpr int SmallText = 11, CounterText = 13;

// The translucent background lets the painted table show behind the text. Mouse events pass
// through to the window, so a press on a caption reaches the table's own mouse handlers.
QLabel* MakeLabel(QWidget* parent, int x, int y, const QFont& font, const QColor& colour) {
    QLabel* l = MakePlainLabel(parent, x, y);
    l->setFont(font);
    SetColours(l, colour);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Cards and picture buttons pass true for takesMouse, the purely decorative pictures false.
clsPicture* MakePicture(QWidget* parent, int x, int y, int w, int h, bool takesMouse) {
    auto* pic = new clsPicture(parent);
    pic->setGeometry(x, y, w, h);
    pic->SetTakesMouse(takesMouse);
    return pic;
}

} // namespace

frmVideoPoker::frmVideoPoker(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // Every child sits at absolute pixels and no layout would move it, so the window must not be
    // resized.
    setFixedSize(TableWidth, TableHeight);
    // Lets the window take the keyboard focus by click or Tab, which keyPressEvent needs to
    // receive keys.
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(LoadIconPicture(1));
    setAccessibleName(AppTitle);
    CreateControls();
}

// The controls are children of this window, so Qt deletes them; the raw pointers need no delete.
frmVideoPoker::~frmVideoPoker() = default;

// Must run once only: a second call would add a second set of controls over the first. Siblings
// made later stack above earlier ones, so the order of creation matters wherever rectangles
// overlap.
void frmVideoPoker::CreateControls() {
    const QColor white(255, 255, 255), black(0, 0, 0);

    lblMinimizeWindows = new clsLinkLabel(this);
    lblMinimizeWindows->setGeometry(620, 4, 17, 17);
    lblMinimizeWindows->setAccessibleName(tr("Minimise"));
    lblCloseWindows = new clsLinkLabel(this);
    lblCloseWindows->setGeometry(640, 4, 17, 17);
    lblCloseWindows->setAccessibleName(tr("Close"));

    const QFont counter = WindowFont(CounterText, true);
    lblInfoCredit = MakeLabel(this, 260, 32, counter, white);
    lblCredit = MakeLabel(this, 316, 32, counter, white);
    lblInfoHand = MakeLabel(this, 392, 32, counter, white);
    lblHand = MakeLabel(this, 440, 32, counter, white);
    // Caption and count of the bet start at the same x; UpdateCreditLabels later moves the count
    // so that it ends at 577.
    lblInfoBet = MakeLabel(this, 520, 32, counter, white);
    lblBet = MakeLabel(this, 520, 32, counter, white);
    // Fixed captions, not taken from the language file.
    SetFittedText(lblInfoCredit, QStringLiteral("CREDIT :"));
    SetFittedText(lblInfoHand, QStringLiteral("HAND :"));
    SetFittedText(lblInfoBet, QStringLiteral("BET :"));

    // The bar goes first so the pay-table labels stack above it.
    imgShowHand = MakePicture(this, 20, 68, 208, 16, false);
    const QFont payTable = WindowFont(SmallText, true);
    // Rows are 16 pixels apart, the height of the bar, so the bar covers exactly one row: row 2
    // lies at y 100. The x of 180 is provisional, as UpdateCreditLabels aligns the amounts to the
    // right edge 224.
    for (int r = 0; r < PayRowCount; ++r) {
        lblValidHand[r] = MakeLabel(this, 24, 68 + 16 * r, payTable, black);
        lblHandCredit[r] = MakeLabel(this, 180, 68 + 16 * r, payTable, black);
    }

    // The title takes up the same area as the levels and the dealer, which are made after it and
    // so lie above it.
    imgTitle = MakePicture(this, 256, 56, 325, 125, false);
    // Two columns, filled row by row: p = 3 gives column 1, row 1, hence x 300 and y 100.
    for (int p = 0; p < 6; ++p)
        imgLevel[p] = MakePicture(this, 260 + 40 * (p % 2), 60 + 40 * (p / 2), 37, 37, false);
    imgCharacter = MakePicture(this, 340, 56, 161, 125, false);
    imgCurrentLevel = MakePicture(this, 504, 60, 73, 117, false);

    const QFont menu = WindowFont(SmallText, true, true);
    const int menuTops[8] = {32, 48, 64, 88, 112, 128, 144, 168};
    // Pairs with menuTops by index, so both lists must keep the same order. Holding the addresses
    // of the members lets one loop create the labels and store them.
    clsLinkLabel** menuLabels[8] = {&lblNew,  &lblOpen,   &lblSave,  &lblOptions,
                                    &lblHelp, &lblScores, &lblAbout, &lblQuit};
    for (int i = 0; i < 8; ++i) {
        auto* l = new clsLinkLabel(this);
        l->setFont(menu);
        l->setGeometry(596, menuTops[i], 57, 13);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetColours(l, black);
        *menuLabels[i] = l;
    }

    // The fixed width replaces the size MakeLabel gave. SetInfo changes only the text, so a
    // message has these 321 pixels and no more.
    lblInfo = MakeLabel(this, 260, 188, WindowFont(SmallText, false), white);
    lblInfo->setGeometry(260, 188, 321, 13);

    // The index p here is also the index into Held and Hand. The last card starts at 524 and ends
    // at 649, inside the width of 663.
    for (int p = 0; p < 5; ++p) {
        imgCard[p] = MakePicture(this, 12 + 128 * p, 220, 125, 177, true);
        imgHold[p] = MakePicture(this, 12 + 128 * p, 400, 125, 21, false);
    }
    imgHigh = MakePicture(this, 12, 444, 77, 21, true);
    imgLow = MakePicture(this, 100, 444, 77, 21, true);
    imgRaise = MakePicture(this, 248, 444, 77, 21, true);
    imgTake = MakePicture(this, 336, 444, 77, 21, true);
    imgBet = MakePicture(this, 484, 444, 77, 21, true);
    imgDeal = MakePicture(this, 572, 444, 77, 21, true);

    // Mouse-down of the picture buttons and cards: the modifiers do not
    // matter to the mouse, only the button.
    connect(imgBet, &clsPicture::mouseDown, this, [this](int b) { imgBet_MouseDown(b); });
    connect(imgDeal, &clsPicture::mouseDown, this, [this](int b) { imgDeal_MouseDown(b); });
    connect(imgRaise, &clsPicture::mouseDown, this, [this](int b) { imgRaise_MouseDown(b); });
    connect(imgTake, &clsPicture::mouseDown, this, [this](int b) { imgTake_MouseDown(b); });
    connect(imgHigh, &clsPicture::mouseDown, this, [this](int b) { imgHigh_MouseDown(b); });
    connect(imgLow, &clsPicture::mouseDown, this, [this](int b) { imgLow_MouseDown(b); });
    // p is captured by value: each card reports its own index, and the lambda outlives the loop
    // variable.
    for (int p = 0; p < 5; ++p)
        connect(imgCard[p], &clsPicture::mouseDown, this,
                [this, p](int b) { imgCard_MouseDown(p, b); });

    connect(lblNew, &clsLinkLabel::clicked, this, &frmVideoPoker::lblNew_Click);
    connect(lblOpen, &clsLinkLabel::clicked, this, &frmVideoPoker::lblOpen_Click);
    connect(lblSave, &clsLinkLabel::clicked, this, &frmVideoPoker::lblSave_Click);
    connect(lblOptions, &clsLinkLabel::clicked, this, &frmVideoPoker::lblOptions_Click);
    connect(lblHelp, &clsLinkLabel::clicked, this, &frmVideoPoker::lblHelp_Click);
    connect(lblScores, &clsLinkLabel::clicked, this, &frmVideoPoker::lblScores_Click);
    connect(lblAbout, &clsLinkLabel::clicked, this, &frmVideoPoker::lblAbout_Click);
    connect(lblQuit, &clsLinkLabel::clicked, this, &frmVideoPoker::lblQuit_Click);
    // The corner cross shares the handler of the Quit entry, so both ways out take the same path.
    connect(lblCloseWindows, &clsLinkLabel::clicked, this, &frmVideoPoker::lblQuit_Click);
    connect(lblMinimizeWindows, &clsLinkLabel::clicked, this,
            &frmVideoPoker::lblMinimizeWindows_Click);
}

// Puts the table in its opening state. The mode is set last, so it is entered with captions,
// background and cursors in place, and after listeners of CaptionsSet have updated their own
// texts.
void frmVideoPoker::InitForm() {
    ShowHandCaptions();
    setWindowTitle(AppTitle);
    // Loaded for the pixel ratio of the present screen; on a screen with another ratio paintEvent
    // scales it to the window.
    m_background = LoadBitmap(TablePicture, devicePixelRatioF());
    update();
    imgCharacter->Clear();
    imgShowHand->SetPicture(HighlightPicture);
    imgShowHand->hide();
    const QCursor hand = HandCursor();
    // The list type is spelled out because its elements are pointers to different classes, from
    // which the loop could not deduce a common one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{imgBet, imgDeal, imgRaise, imgTake, imgHigh, imgLow,
                                         lblNew, lblOpen, lblSave, lblOptions, lblHelp, lblScores,
                                         lblAbout, lblQuit, lblMinimizeWindows, lblCloseWindows})
        w->setCursor(hand);
    for (clsPicture* card : imgCard)
        card->setCursor(hand);
    Q_EMIT CaptionsSet();
    SetGameMode(ModeInsertCoin);
}

// Needs no table, being static. A picture that InitForm newly shows should be added here too. The
// loop counts on the button pictures having consecutive numbers, with the + 1 taking in the second
// picture of the last button.
QList<int> frmVideoPoker::StartPictures() {
    // The two titles: which one mode 0 shows depends on the clock.
    QList<int> numbers{TablePicture,   HighlightPicture, CardBackPicture, HeldPicture,
                       NotHeldPicture, TitleInsertCoin,  TitleJackpot};
    // Every picture button, enabled and disabled.
    for (int n = PictureBetButton; n <= PictureBlackButton + 1; ++n)
        numbers << n;
    return numbers;
}

// Until InitForm has run, or when the background could not be loaded, a plain green stands in for
// it.
void frmVideoPoker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(rect(), m_background);
    else
        p.fillRect(rect(), QColor(0, 80, 40));
}

void frmVideoPoker::SetInfo(const QString& text) {
    lblInfo->setText(text);
}

void frmVideoPoker::SetForeColour(QLabel* label, const QColor& colour) {
    SetColours(label, colour);
}

// Puts back the black that CreateControls gave the rows; Flash, for one, leaves its labels white.
void frmVideoPoker::ResetPayTableColours() {
    for (int r = 0; r < PayRowCount; ++r) {
        SetForeColour(lblValidHand[r], Qt::black);
        SetForeColour(lblHandCredit[r], Qt::black);
    }
}

// Six rounds of blue, cyan and white on the two labels, the message line
// blinking with the white.
void frmVideoPoker::Flash(QLabel* first, QLabel* second) {
    auto& os = platform::Platform::Current();
    const QColor blue(0, 0, 255), cyan(0, 255, 255), white(255, 255, 255);
    // Makes 18 steps with a pause of 50 each. DoEvents comes before the pause so that the new
    // colour is on the screen while it lasts. After the last round both labels stay white and the
    // message line is visible again.
    for (int round = 0; round < 6; ++round) {
        for (const QColor& colour : {blue, cyan, white}) {
            SetForeColour(first, colour);
            SetForeColour(second, colour);
            if (colour == white) lblInfo->hide();
            os.DoEvents();
            os.Pause(50);
        }
        lblInfo->show();
    }
}

// The label must be fitted to its new text before its width is read: at a width of 30, the edge
// 224 puts it at x 194. The y stays as it was.
void frmVideoPoker::PlaceRightAligned(QLabel* label, int rightEdge) {
    label->adjustSize();
    label->move(rightEdge - label->width(), label->y());
}
