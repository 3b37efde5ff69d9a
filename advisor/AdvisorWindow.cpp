/*
 * Follows the table's game and shows what each decision is worth: the holds of a deal, the chances
 * of a gamble, and the statistics, charts, history and strategy lines of the hands played. The
 * table calls in through the observer methods, each with a snapshot that becomes m_now; a deal
 * goes through the engine into m_values, and the Show methods write that state into the controls.
 * The analysis of a deal is put off until the table has painted, so whatever needs its result
 * calls FinishAnalysis first. A draw or a guess is added to m_stats, which is saved from the event
 * loop or at the latest by the destructor. InitForm must run before the window is used, as it
 * brings the texts, the look and the stored statistics.
 */
#include "advisor/AdvisorWindow.h"

#include "advisor/AdvisorStyle.h"
#include "advisor/AdvisorTexts.h"
#include "advisor/BestHoldMarks.h"
#include "advisor/ChartWording.h"
#include "advisor/ChartsBackend.h"
#include "advisor/GambledReturn.h"
#include "advisor/Numbers.h"
#include "advisor/Placement.h"
#include "advisor/StatisticsCharts.h"
#include "advisor/StrategyLines.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "platform/PluginLoader.h"
#include "records/mdlPreferences.h"
#include "resources/Themes.h"
#include "resources/mdlPictures.h"
#include "rules/AppTitle.h"
#include "rules/mdlCards.h"
#include "rules/mdlHands.h"
#include "rules/mdlMoney.h"
#include "strategy/PlayerChart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPluginLoader>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <bit>
#include <cmath>

namespace advisor {

using namespace strategy;

namespace {

// As high as the table, the top bar as high as the table's above its first panels.
constexpr int Width = 372, Height = 478, TopBar = 27;

// A hand without a win has a text of the Advisor's own; every other category takes its name from
// the table's score table, so both windows call a hand the same.
QString CategoryName(int c) {
    return c == HandNone ? AdvisorText("Nothing") : Txt("SCORE TABLE", CategoryKey(c));
}

// "K♥", "10♣": the corner index of the card.
QString CardText(int16_t number) {
    static const char* const faces[CardsPerSuit] = {"A", "2", "3",  "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K"};
    // The suit numbers of a card count from 1, in this order: heart, diamond, club, spade. The
    // faces above count from 1 too, from the ace up, hence the two subtractions below.
    static const QChar suits[4] = {QChar(0x2665), QChar(0x2666), QChar(0x2663), QChar(0x2660)};
    // A number outside the deck would index past the two arrays, so it is shown as a question
    // mark.
    if (number < 1 || number > PlayingCards) return QStringLiteral("?");
    const Card card = DescribeCard(number);
    return QString::fromLatin1(faces[card.Face - 1]) + suits[card.Suit - 1];
}

// Bit p of the mask stands for the card at position p, counted from 0. Mask 19 is 16 + 2 + 1 and
// names the first, second and fifth card; mask 0 holds nothing and gets a phrase instead of an
// empty text.
QString HoldText(const std::array<int16_t, 5>& cards, unsigned mask) {
    if (mask == 0) return AdvisorText("Draw Five");
    QStringList held;
    for (int p = 0; p < 5; ++p)
        if ((mask >> p) & 1u) held << CardText(cards[p]);
    return held.join(QLatin1Char(' '));
}

QString CreditsText(double credits) {
    return Credits(QLocale(), credits);
}

QString PercentText(double share, int decimals = 2) {
    return Percent(QLocale(), share, decimals);
}

// "14 of 44, 31.8 %": the cards of the deck that win, never a reduced fraction.
QString ChanceText(const Fraction& f, int left) {
    // Brings a fraction back to the cards of the deck. 14 of 44 may arrive as 7/22, and 7 * 44 /
    // 22 gives 14 again. The multiplication comes first, as 7 / 22 in whole numbers would be 0. A
    // zero denominator counts as no winning card.
    const int64_t count = f.Denominator ? f.Numerator * left / f.Denominator : 0;
    return DeckChance(QLocale(), AdvisorText("Deck Chance"), count, left);
}

// Any value but GuessHighOrRed reads as the other side, lower or black.
QString GuessName(int guess, bool redBlack) {
    return AdvisorText(guess == GuessHighOrRed ? (redBlack ? "Red" : "Higher")
                                               : (redBlack ? "Black" : "Lower"));
}

// Plain text, so a text from a language file with a "<" in it is shown as written and not taken
// for markup.
QLabel* MakeText(QWidget* parent, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (bold) l->setFont(WindowFont(11, true));
    return l;
}

// A list to look at only: no selection and no keyboard focus. A list the player picks rows from
// has to turn both on again, as CreateControls does for the history. The last column is not
// stretched, so the resize modes set for each column decide the widths.
QTreeWidget* MakeList(QWidget* parent, int columns) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    return list;
}

// The charts plugin, loaded when the Charts page first shows. A missing one
// is looked for again by the next Advisor window.
ChartsBackend* Charts() {
    static QPluginLoader* loader = nullptr; // kept to the end, as the views are its
    // release() gives up the loader's ownership for good, so nothing unloads the plugin while
    // views made by it exist. After a failed load the pointer stays null, and the next call tries
    // again.
    if (!loader) loader = platform::LoadPluginBesideProgram(ChartsPluginFileName()).release();
    // A plugin that does not offer the ChartsBackend interface gives null here, which callers
    // treat as they do a missing one.
    return loader ? qobject_cast<ChartsBackend*>(loader->instance()) : nullptr;
}

// What the player was told about the statistics file in this run: a file
// that cannot be set aside or a store that cannot be written is said once,
// not at every opening or every hand.
bool toldNotKept = false, toldCannotSave = false;

void TellPlayer(QWidget* owner, const char* key) {
    platform::Platform::Current().MessageBox(owner, AdvisorText(key), AppTitle,
                                             platform::MsgIcon::Warning, platform::MsgButtons::OK);
}

// The rank and value columns of a list of holds as wide as the widest text
// any deal at that bet can put there, in bold as the best rows are: the same
// widths for every deal, so a new deal's rows lay nothing out anew.
void FitHoldColumns(QTreeWidget* list, int bet) {
    QFont bold = list->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    int rank = 0;
    // Five cards can be held in 2 to the power of 5 = 32 ways, so no rank is above 32. The equals
    // sign of a tie is measured along with each number.
    for (int r = 1; r <= 32; ++r)
        rank = std::max(rank, fm.horizontalAdvance(QString::number(r) + QLatin1Char('=')));
    // A hold's value is an average of what its draws pay, so it cannot exceed the highest pay.
    // With a top multiplier of 500, say, and a bet of 5, the text of 2500 credits sets the width.
    // A bet of 0 is measured as 1, as the rows are filled.
    int top = 0;
    for (const PayRow& row : PayRows)
        top = std::max<int>(top, row.multiplier);
    const int value = fm.horizontalAdvance(CreditsText(double(top) * std::max(bet, 1)));
    // The item view keeps this margin on both sides of a cell's text. Without it a text of exactly
    // the measured width would be cut short with dots.
    const int margin =
        2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    QHeaderView* header = list->header();
    // The caption may be wider than any number below it in some languages, so the header's own
    // wish is the lower limit.
    header->resizeSection(0, std::max(header->sectionSizeHint(0), rank + margin));
    header->resizeSection(2, std::max(header->sectionSizeHint(2), value + margin));
}

ChartFonts ChartFontsAt(int labelSize) {
    return {WindowFont(11, true), WindowFont(10), WindowFont(labelSize)};
}

} // namespace

// Builds everything the observer methods touch before the table is told of this window: the
// controls, the marks and the timer exist when m_attach is called at the end. The texts are still
// missing then from the tabs and buttons; InitForm fills them in.
AdvisorWindow::AdvisorWindow(QWidget* table, const std::array<QWidget*, 5>& cards,
                             std::function<void(TableObserver*)> attach)
    // Borderless as the table is, under a window manager too: one title, its
    // own top bar in the table's face, and nothing to maximise. A tool window
    // of the table's, it stays with the table and out of the task list.
    : QWidget(table, Qt::Tool | Qt::FramelessWindowHint), m_table(table),
      m_attach(std::move(attach)), m_cards(cards) {
    // Started first, so the machine's exact return is being worked out while the window is built;
    // the Statistics and Charts pages need it later.
    StartMachineReturn();
    // Closing destroys the window, whether by the button or by Esc, and the destructor then does
    // the last save. A pointer to this window is not valid after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The table keeps the keyboard when the Advisor opens, so play goes on without a click.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(WindowFont());
    setFixedSize(Width, Height);
    CreateControls();
    marks = new BestHoldMarks(table, cards);
    m_analysisTimer = new QTimer(this);
    m_analysisTimer->setSingleShot(true);
    // In milliseconds. The timer is the second way to the waiting work: the table's next update
    // request, seen in eventFilter, usually leads there first, and the timer serves when no such
    // request comes.
    m_analysisTimer->setInterval(16);
    connect(m_analysisTimer, &QTimer::timeout, this, [this] {
        FinishAnalysis();
        FinishStatistics();
    });
    table->installEventFilter(this);
    if (m_attach) m_attach(this);
}

AdvisorWindow::~AdvisorWindow() {
    // Detached before anything is taken down, so the table makes no more calls into a window that
    // is going away.
    if (m_attach) m_attach(nullptr);
    // The marks were made on the table and are not among this window's children, so they have to
    // be removed by hand.
    delete marks;
    // The zero timer of SaveSoon is dropped with this window, so a save still waiting is done
    // here. It goes straight to SaveStatistics and not through SaveNow, which could open a message
    // box over a window being destroyed.
    if (m_savePending) SaveStatistics(m_statsPath, m_stats);
}

// The order of the addTab calls fixes the page numbers used as plain figures all over this class:
// 0 hand, 1 gamble, 2 statistics, 3 charts, 4 history, 5 strategy. A new page in between would
// need each of those comparisons changed, and the names in SetCaptions too. Tabs and buttons stay
// without words here. The signals are connected at the end, so building the pages sets off no
// handler.
void AdvisorWindow::CreateControls() {
    // The table's face on the top bar: its name's serif in the light trim on
    // the theme's surface; the close box where the table has its own.
    auto* title = new TitleLabel(this);
    title->setGeometry(14, 3, 200, 20);
    lblWindowTitle = title;
    tabPages = new QTabWidget(this);
    // Everything above this widget's top edge is the title bar: mousePressEvent takes that edge as
    // the border of the area the window can be dragged by.
    tabPages->setGeometry(6, TopBar, Width - 12, Height - TopBar - 6);
    tabPages->setFocusPolicy(Qt::TabFocus);
    tabPages->tabBar()->setExpanding(false);
    tabPages->tabBar()->setDrawBase(false);

    auto* hand = new QWidget;
    auto* handLayout = new QVBoxLayout(hand);
    handLayout->setContentsMargins(6, 6, 6, 6);
    lblHandInfo = MakeText(hand, true);
    lstHolds = MakeList(hand, 3);
    auto* holdsBox = new RowBox(hand, lstHolds, false);
    // Fixed, because FitHoldColumns works out the outer widths from the bet. Sized to their
    // contents, the columns would be measured anew for every deal. The hold's text in the middle
    // gets the width that is left.
    lstHolds->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    lstHolds->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstHolds->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    lblYourHold = MakeText(hand);
    lblVerdict = MakeText(hand);
    // This label and lblYourHold take turns in the same place: one speaks of the hand last drawn,
    // the other of the hand being held.
    lblVerdict->hide();
    lblWarning = MakeText(hand, true);
    chkWarn = new QCheckBox(hand);
    chkWarn->setFocusPolicy(Qt::StrongFocus);
    chkDigitKeys = new QCheckBox(hand);
    chkDigitKeys->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblHandInfo, holdsBox, lblYourHold, lblVerdict, lblWarning, chkWarn, chkDigitKeys})
        handLayout->addWidget(w);
    // Only the list's place grows, so the labels and boxes keep the height they need and the list
    // takes the rest of the page.
    handLayout->setStretchFactor(holdsBox, 1);
    tabPages->addTab(hand, QString());

    auto* gamble = new QWidget;
    auto* gambleLayout = new QGridLayout(gamble);
    lblSeen = MakeText(gamble);
    lblNextGuess = MakeText(gamble, true);
    lblHigh = MakeText(gamble);
    lblLow = MakeText(gamble);
    barHigh = new QProgressBar(gamble);
    barLow = new QProgressBar(gamble);
    for (QProgressBar* bar : {barHigh, barLow}) {
        // Chances are set in hundredths of a percent, so 10000 is a certain win.
        bar->setRange(0, 10000);
        bar->setTextVisible(true);
        bar->setAlignment(Qt::AlignCenter);
    }
    lblAdvice = MakeText(gamble, true);
    lblGambleValue = MakeText(gamble);
    gambleLayout->addWidget(lblSeen, 0, 0, 1, 2);
    gambleLayout->addWidget(lblNextGuess, 1, 0, 1, 2);
    gambleLayout->addWidget(lblHigh, 2, 0, 1, 2);
    gambleLayout->addWidget(barHigh, 3, 0, 1, 2);
    gambleLayout->addWidget(lblLow, 4, 0, 1, 2);
    gambleLayout->addWidget(barLow, 5, 0, 1, 2);
    gambleLayout->addWidget(lblAdvice, 6, 0, 1, 2);
    gambleLayout->addWidget(lblGambleValue, 7, 0, 1, 2);
    // The empty row below the last label takes all spare height, so the texts stay together at the
    // top when some of them are hidden.
    gambleLayout->setRowStretch(8, 1);
    tabPages->addTab(gamble, QString());

    auto* statistics = new QWidget;
    auto* statisticsLayout = new QVBoxLayout(statistics);
    statisticsLayout->setContentsMargins(6, 6, 6, 6);
    lstStatistics = MakeList(statistics, 2);
    lstStatistics->setHeaderHidden(true);
    lstStatistics->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstStatistics->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstHands = MakeList(statistics, 3);
    lstHands->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstHands->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstHands->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    cmdReset = new QPushButton(statistics);
    cmdReset->setFocusPolicy(Qt::StrongFocus);
    // Both lists as long as their rows, the room left below them.
    statisticsLayout->addWidget(new RowBox(statistics, lstStatistics, true));
    statisticsLayout->addWidget(new RowBox(statistics, lstHands, true));
    statisticsLayout->addStretch(1);
    statisticsLayout->addWidget(cmdReset, 0, Qt::AlignRight);
    tabPages->addTab(statistics, QString());

    // Left empty: MakeCharts fills it at the first visit, so the charts plugin is not loaded for a
    // player who does not open the page.
    m_chartsPage = new QWidget;
    new QVBoxLayout(m_chartsPage);
    m_chartsPage->layout()->setContentsMargins(2, 2, 2, 2);
    tabPages->addTab(m_chartsPage, QString());

    auto* history = new QWidget;
    auto* historyLayout = new QVBoxLayout(history);
    historyLayout->setContentsMargins(6, 6, 6, 6);
    chkMistakesOnly = new QCheckBox(history);
    chkMistakesOnly->setFocusPolicy(Qt::StrongFocus);
    lstHistory = MakeList(history, 4);
    // Needed for the lower list: the change of selection is the signal that fills it with the
    // holds of the chosen hand.
    lstHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHistory->setFocusPolicy(Qt::StrongFocus);
    lstHistory->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        lstHistory->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    lstHistoryHolds = MakeList(history, 3);
    lstHistoryHolds->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    lstHistoryHolds->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstHistoryHolds->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    historyLayout->addWidget(chkMistakesOnly);
    // The two lists share the height 3 to 2, about 240 and 160 of every 400 pixels.
    historyLayout->addWidget(lstHistory, 3);
    historyLayout->addWidget(new RowBox(history, lstHistoryHolds, false), 2);
    tabPages->addTab(history, QString());

    auto* chart = new QWidget;
    auto* chartLayout = new QVBoxLayout(chart);
    chartLayout->setContentsMargins(6, 6, 6, 6);
    lstChart = MakeList(chart, 4);
    // A long line wraps in its column, whole.
    new WrappedColumn(lstChart, 1);
    lstChart->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstChart->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstChart->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lstChart->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    chartLayout->addWidget(lstChart);
    tabPages->addTab(chart, QString());

    cmdClose = new QPushButton(this);
    cmdClose->setFocusPolicy(Qt::StrongFocus);
    // The table's theme is not known yet, so the first theme gives the controls a face until
    // InitForm or Rehearse applies the real one.
    ApplyLook(Themes[0].base);

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(chkWarn, &QCheckBox::toggled, this, [this](bool on) {
        // InitForm ticks the box from the loaded statistics, which also arrives here. The values
        // are equal then, and nothing is saved for a change the player did not make.
        if (m_stats.WarnBeforeDraw == on) return;
        m_stats.WarnBeforeDraw = on;
        // A warning already on screen is dropped with either switch of the box, and ShowYourHold
        // then takes it off the page and off the table.
        m_warnedMask = -1;
        ShowYourHold();
        SaveSoon();
    });
    connect(chkDigitKeys, &QCheckBox::toggled, this, [this](bool on) {
        // The box may also be set from the stored setting, as InitForm does; nothing is written
        // when both agree.
        if (HoldWithDigitKeys == on) return;
        // A setting of the table's keys, kept for the next start too.
        if (!ChangeHoldWithDigitKeys(on))
            platform::Platform::Current().MessageBox(this, Txt("ERRORS", "Settings Not Saved"),
                                                     AppTitle, platform::MsgIcon::Warning,
                                                     platform::MsgButtons::OK);
    });
    connect(cmdReset, &QPushButton::clicked, this, &AdvisorWindow::ResetStatistics);
    connect(tabPages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 2) {
            // Asked for before the page is filled, so the row for the gambled return can already
            // say that it is being computed.
            NeedGambledReturns();
            ShowStatistics();
        }
        if (page == 3) ShowCharts();
        if (page == 4) ShowHistory();
        if (page == 5) ShowStrategy();
    });
    connect(chkMistakesOnly, &QCheckBox::toggled, this, &AdvisorWindow::ShowHistory);
    connect(lstHistory, &QTreeWidget::itemSelectionChanged, this, &AdvisorWindow::ShowHistoryHolds);
}

// Puts the colours of a theme on the window and its fixed controls. Rows already in the lists
// carry colours of their own and are not touched here, so a change of theme has to be followed by
// SetCaptions, which fills them again.
void AdvisorWindow::ApplyLook(int theme) {
    const TableLook look = LookOfTheme(theme);
    // An equal look ends it here: setting a style sheet makes Qt work out the style of every
    // control again.
    if (look == m_look) return;
    m_look = look;
    SetStyleSheetKeepingFonts(this, AdvisorStyleSheet(m_look));
    // The pages are light panels in every theme and every desktop's colours.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, Qt::black);
    setPalette(colours);
    static_cast<TitleLabel*>(lblWindowTitle)->SetLook(m_look);
    SetColours(lblWarning, m_look.Warning);
    SetColours(lblAdvice, m_look.Strong);
    // Emptied, not redrawn: the next paintEvent finds no picture and fetches the ground in the new
    // look.
    m_ground = QPixmap();
    update();
}

void AdvisorWindow::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    // The picture is kept between paints and fetched again only after a new look or on a screen
    // with another pixel ratio. The window's size is fixed, so it needs no check here.
    if (m_ground.isNull() || m_ground.devicePixelRatio() != dpr)
        m_ground = QPixmap::fromImage(AdvisorGround(m_look, size(), dpr));
    QPainter(this).drawPixmap(0, 0, m_ground);
}

// Brings a new window to the table's present state, in an order that matters: the snapshot and the
// look come first, as the ground is drawn from them; the texts come before the statistics, as a
// damaged file is reported in the player's language; the statistics come before the boxes and
// captions that show them.
void AdvisorWindow::InitForm(const TableSnapshot& table) {
    m_now = table;
    ApplyLook(table.Theme);
    // Drawn beside the rest of the opening, ready for the first paint.
    PrepareAdvisorGround(m_look, size(), devicePixelRatioF());
    setWindowIcon(LoadIconPicture(101));
    LoadAdvisorTexts(table.LanguageFile);
    m_statsPath = StatisticsPath();
    switch (LoadStatistics(m_statsPath, m_stats)) {
    case StatisticsLoad::Damaged:
        // Set aside, so the next opening finds no damaged file and says nothing.
        toldNotKept = false;
        TellPlayer(this, "Damaged");
        // Writes the fresh statistics at once, so a valid file is in place even if no hand is
        // played.
        SaveNow();
        break;
    case StatisticsLoad::DamagedNotKept:
        // Still in its place, found again at every opening: said once a run.
        if (!toldNotKept) TellPlayer(this, "Damaged Not Kept");
        toldNotKept = true;
        break;
    case StatisticsLoad::Loaded:
    case StatisticsLoad::Missing:
        // The trouble is over, so if it comes back later in the same run it is told again.
        toldNotKept = false;
        break;
    }
    chkWarn->setChecked(m_stats.WarnBeforeDraw);
    chkDigitKeys->setChecked(HoldWithDigitKeys);
    SetCaptions();
    PlaceBesideTable();
    // Opened in the middle of a hand: what the table shows now.
    if (table.Mode == ModeHold)
        AnalyseDeal(table.Cards, table.Bet);
    else
        ModeEntered(table);
}

// Goes through the costly steps of an opening with the window unseen: the texts, the styles, the
// ground and one whole drawing. It reads no statistics, moves nothing and shows no message, so
// InitForm still has to run for a real opening.
void AdvisorWindow::Rehearse(const TableSnapshot& table) {
    m_now = table;
    ApplyLook(table.Theme);
    PrepareAdvisorGround(m_look, size(), devicePixelRatioF());
    LoadAdvisorTexts(table.LanguageFile);
    SetCaptions();
    ensurePolished();
    // The picture is thrown away; the call is made for the work it causes, as drawing the window
    // lays out its pages and fills m_ground.
    grab();
}

// Writes every text of the window again in the language now loaded. Besides the opening it serves
// a change of language or theme, so it also fills the lists of the page in view anew, whose rows
// hold finished texts and colours.
void AdvisorWindow::SetCaptions() {
    FinishAnalysis();
    // The holds' texts are in the language, and the colours of the theme,
    // that may have changed.
    m_shownHolds.reset();
    const QString title = AdvisorText("Advisor");
    setWindowTitle(AppTitle + QStringLiteral(" - ") + title);
    setAccessibleName(title);
    lblWindowTitle->setText(title);
    // In the order of the addTab calls in CreateControls, as the index joins name and page.
    const char* pages[6] = {"Hand Page",   "Gamble Page",  "Statistics Page",
                            "Charts Page", "History Page", "Strategy Page"};
    for (int i = 0; i < 6; ++i) {
        tabPages->setTabText(i, AdvisorText(pages[i]));
        tabPages->widget(i)->setAccessibleName(AdvisorText(pages[i]));
    }
    chkMistakesOnly->setText(AdvisorText("Mistakes Only"));
    chkMistakesOnly->setAccessibleName(AdvisorText("Mistakes Only"));
    lstHistory->setHeaderLabels({AdvisorText("Hand"), AdvisorText("Cost"), AdvisorText("Final"),
                                 AdvisorText("Gamble Page")});
    lstHistory->setAccessibleName(AdvisorText("Mistake Log"));
    lstHistoryHolds->setHeaderLabels(
        {AdvisorText("Rank"), AdvisorText("Hold"), AdvisorText("Value")});
    lstChart->setHeaderLabels(
        {QString(), AdvisorText("Line"), AdvisorText("Met"), AdvisorText("Wrong")});
    lstChart->setAccessibleName(AdvisorText("Strategy Chart"));
    lstHolds->setHeaderLabels({AdvisorText("Rank"), AdvisorText("Hold"), AdvisorText("Value")});
    lstHolds->setAccessibleName(AdvisorText("Hand Page"));
    lblVerdict->setAccessibleName(AdvisorText("Verdict"));
    lstHands->setHeaderLabels({AdvisorText("Hand"), AdvisorText("Count"), AdvisorText("Expected")});
    lstHands->setAccessibleName(AdvisorText("Hands"));
    lstStatistics->setAccessibleName(AdvisorText("Statistics Page"));
    chkWarn->setText(AdvisorText("Warn"));
    chkWarn->setAccessibleName(AdvisorText("Warn"));
    chkDigitKeys->setText(AdvisorText("Digit Keys"));
    chkDigitKeys->setAccessibleName(AdvisorText("Digit Keys"));
    barHigh->setAccessibleName(AdvisorText(m_now.RaiseMode == 1 ? "Red" : "Higher"));
    barLow->setAccessibleName(AdvisorText(m_now.RaiseMode == 1 ? "Black" : "Lower"));
    cmdReset->setText(AdvisorText("Reset"));
    // Room for the longest word a language gives it, beyond the style's own.
    cmdReset->setMinimumWidth(QFontMetrics(cmdReset->font()).horizontalAdvance(cmdReset->text()) +
                              24);
    cmdReset->setAccessibleName(AdvisorText("Reset"));
    cmdClose->setText(AdvisorText("Close"));
    // In the top bar's corner, as high as the table's window boxes.
    const int closeWidth =
        std::max(60, QFontMetrics(cmdClose->font()).horizontalAdvance(cmdClose->text()) + 20);
    cmdClose->setGeometry(Width - 6 - closeWidth, 4, closeWidth, 19);
    cmdClose->setAccessibleName(AdvisorText("Close"));
    ShowHolds();
    ShowGamble();
    // The pages below fill as they show: the exact return of the statistics
    // is still being worked out as the window opens.
    if (tabPages->currentIndex() == 2) ShowStatistics();
    if (tabPages->currentIndex() == 3) ShowCharts();
    if (tabPages->currentIndex() == 4) ShowHistory();
    if (tabPages->currentIndex() == 5) ShowStrategy();
}

// PlaceAdvisor decides where both windows go, and the table itself may be moved to make room.
// Without a screen it is given an empty rectangle.
void AdvisorWindow::PlaceBesideTable() {
    const QRect table = m_table->frameGeometry();
    const QRect screen = m_table->screen() ? m_table->screen()->availableGeometry() : QRect();
    const Placement p = PlaceAdvisor(table, frameGeometry().size(), screen);
    if (p.table != table.topLeft()) m_table->move(p.table);
    m_besideOffset.reset(); // the table's own move is not followed
    move(p.advisor);
    // Set only when the two stand side by side; without it eventFilter does not follow the table.
    // With the table at 100,50 and the Advisor at 740,50 the offset is 640,0, and a table moved to
    // 120,80 takes the Advisor to 760,80.
    if (p.beside) m_besideOffset = p.advisor - p.table;
}

void AdvisorWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window manager's frame is known only now.
    if (!e->spontaneous()) PlaceBesideTable();
}

// Watches the table for two things: its moves, to stay beside it, and its paints, to do waiting
// work right after them. The event always goes on to the table.
bool AdvisorWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_table && e->type() == QEvent::Move && m_besideOffset)
        move(m_table->frameGeometry().topLeft() + *m_besideOffset);
    // The table paints and flushes as it handles the request; the queued
    // analysis runs after that.
    if (watched == m_table && e->type() == QEvent::UpdateRequest &&
        (m_pendingDeal || m_statisticsPending) && !m_analysisQueued) {
        // One queued call is enough for several requests in a row, since it finishes whatever
        // waits. Called directly here, the work would run before the paint, as a filter sees an
        // event before its receiver does.
        m_analysisQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_analysisQueued = false;
                FinishAnalysis();
                FinishStatistics();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
}

void AdvisorWindow::mousePressEvent(QMouseEvent* e) {
    // Clicks that a label on a page does not use come up to this window as well, so the height is
    // checked: only the bar above the pages moves the window.
    if (e->button() != Qt::LeftButton || e->position().y() >= tabPages->y()) return;
    // Moved by the player, it stays where it is put.
    m_besideOffset.reset();
    // The window system does the move where it can, and on some platforms a program cannot place
    // its own windows at all. Only when it refuses do the handlers below drag the window by the
    // offset noted here.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    m_dragging = true;
    m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void AdvisorWindow::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragging && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - m_dragOffset);
}

void AdvisorWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_dragging = false;
}

// Returns true when the key was one of the Advisor's own and is used up; the caller passes on the
// others. It does not assume that this window is the active one, as the branch for F6 shows.
bool AdvisorWindow::HandleKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int pages = tabPages->count();
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
        mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
        // Shift with Tab commonly arrives as the key Backtab, so either sign means backwards.
        const bool back = e->key() == Qt::Key_Backtab || mods.testFlag(Qt::ShiftModifier);
        // Steps round in a circle without a negative number. With 6 pages, back from page 0 is (0
        // + 5) % 6 = 5, and forward from page 5 is (5 + 1) % 6 = 0.
        tabPages->setCurrentIndex((tabPages->currentIndex() + (back ? pages - 1 : 1)) % pages);
        return true;
    }
    // Alt with 1 to 6 picks a page. Digits of the keypad are left alone, because Windows uses Alt
    // with them to type a character by its number.
    if (mods == Qt::AltModifier && !e->modifiers().testFlag(Qt::KeypadModifier) &&
        e->key() >= Qt::Key_1 && e->key() < Qt::Key_1 + pages) {
        tabPages->setCurrentIndex(e->key() - Qt::Key_1);
        return true;
    }
    if (mods == Qt::AltModifier && e->key() == Qt::Key_W) {
        // Goes through the box and not the setting, so its handler clears the warning and saves
        // just as for a click.
        chkWarn->toggle();
        return true;
    }
    if (mods == Qt::NoModifier && e->key() == Qt::Key_F6) {
        // The same key goes both ways between the two windows. On the way here the focus is put on
        // the tabs, so the arrow keys change pages at once.
        if (isActiveWindow()) {
            m_table->activateWindow();
        } else {
            activateWindow();
            raise();
            tabPages->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }
    return false;
}

void AdvisorWindow::keyPressEvent(QKeyEvent* e) {
    if (HandleKey(e)) return;
    // The table's keys work from here too; Esc closes the Advisor, not the game.
    if (e->key() == Qt::Key_Escape) {
        close();
        // Without this return the same Esc would go on to the table as well.
        return;
    }
    QCoreApplication::sendEvent(m_table, e);
}

void AdvisorWindow::ModeEntered(const TableSnapshot& table) {
    // A waiting deal belongs to the state before this call. It is worked out while m_now still
    // holds that state's held cards; left waiting, it would run later and set m_hasDeal again in a
    // mode where no hand is held. The other observer methods begin the same way.
    FinishAnalysis();
    m_now = table;
    const int mode = table.Mode;
    if (mode == ModeInsertCoin && AdvisorTextsLanguage() != table.LanguageFile) {
        // The options changed the language; the table shows it from now on.
        LoadAdvisorTexts(table.LanguageFile);
        SetCaptions();
    }
    // Or the theme: the Advisor takes the table's new colours.
    if (mode == ModeInsertCoin && LookOfTheme(table.Theme).Theme != m_look.Theme) {
        // The number in the snapshot went through LookOfTheme before it was compared, since m_look
        // holds a number from there too. A raw unknown number could differ at every call and bring
        // a new look each time.
        ApplyLook(table.Theme);
        SetCaptions();
    }
    // These two modes are served by HandScored. The deal has to survive them, because RecordDraw
    // needs m_hasDeal, m_values and m_dealt for the hand being drawn. m_lastDraw is kept even
    // below, so the verdict stays on the page until the next deal.
    if (mode == ModeHold || mode == ModeDraw) return;
    m_hasDeal = false;
    m_warnedMask = -1;
    m_hasGamble = false;
    if (mode == ModeWin || mode == ModeGuess) {
        // The advice is worked out for the guess to come and kept, as RecordGuess later measures
        // the player's choice by it.
        m_gamble = AdviseGamble(table.SeenCards, table.PreviousCard,
                                GambleMode(table.RaiseMode == 1), table.GuessesLeft);
        // With any other raise mode the advice is not shown and no guess is judged against it.
        m_hasGamble = table.RaiseMode == 0 || table.RaiseMode == 1;
        // Only a player looking at the hand page is taken to the gamble, and a new bet leads back
        // the same way. Whoever reads another page is left there.
        if (tabPages->currentIndex() == 0) tabPages->setCurrentIndex(1);
    } else if (mode == ModeBetPlaced && tabPages->currentIndex() == 1) {
        tabPages->setCurrentIndex(0);
    }
    marks->ClearMarks();
    ShowHolds();
    ShowGamble();
}

// Cards scored in the hold mode are a new deal, to be analysed; in the draw mode they are the
// final hand, to be recorded.
void AdvisorWindow::HandScored(const TableSnapshot& table) {
    FinishAnalysis();
    m_now = table;
    if (table.Mode == ModeHold) AnalyseDealSoon(table);
    if (table.Mode == ModeDraw) RecordDraw();
}

void AdvisorWindow::HoldsChanged(const TableSnapshot& table) {
    FinishAnalysis();
    m_now = table;
    // A warning is valid for one hold only, so any change of the cards held makes the next DEAL
    // warn afresh.
    m_warnedMask = -1;
    ShowYourHold();
}

void AdvisorWindow::GuessDealt(const TableSnapshot& table, int16_t guess) {
    FinishAnalysis();
    m_now = table;
    // m_gamble is not renewed before this call: it must still be the advice the player saw when
    // making the guess.
    RecordGuess(guess);
}

// Asked by the table before a draw; false stops it. Say mask 3 is held and is not among the best:
// the first call stores 3 and returns false, and the second finds 3 stored, sets it back to -1 and
// returns true. With the warning off or no deal known, every draw goes through.
bool AdvisorWindow::DrawAllowed(const TableSnapshot& table) {
    FinishAnalysis();
    m_now = table;
    if (!m_stats.WarnBeforeDraw || !m_hasDeal) return true;
    const unsigned held = table.HeldMask;
    // BestHolds has one bit for each of the 32 holds, so a hold's mask is the number of its bit.
    if (((m_values.BestHolds >> held) & 1u) || m_warnedMask == int(held)) {
        m_warnedMask = -1;
        return true;
    }
    // The first DEAL stops at the warning; a second one with the same
    // holds draws.
    m_warnedMask = int(held);
    tabPages->setCurrentIndex(0);
    ShowYourHold();
    return false;
}

// Lets the new cards reach the screen before the time the analysis takes. The work is then done by
// the first of three: the queued call after the table's paint, the timer, or a method that needs
// the result.
void AdvisorWindow::AnalyseDealSoon(const TableSnapshot& deal) {
    // Nothing of the table is waiting to reach the screen while it is hidden
    // or minimised.
    const QWindow* window = m_table->windowHandle();
    if (!m_table->isVisible() || !window || !window->isExposed()) {
        AnalyseDeal(deal.Cards, deal.Bet);
        return;
    }
    m_pendingDeal = PendingDeal{deal.Cards, deal.Bet};
    m_analysisTimer->start();
}

// Does the waiting analysis now, or nothing when none waits, so it may be called freely at the
// head of any method that reads m_values or m_hasDeal.
void AdvisorWindow::FinishAnalysis() {
    if (!m_pendingDeal) return;
    const PendingDeal deal = *m_pendingDeal;
    // Emptied before the analysis: AnalyseDeal shows the holds, which calls this method again, and
    // a deal still waiting there would go round without end.
    m_pendingDeal.reset();
    // The one timer serves the statistics too, so it runs on while those wait.
    if (!m_statisticsPending) m_analysisTimer->stop();
    AnalyseDeal(deal.Cards, deal.Bet);
}

// Makes this the deal in play: its values replace the last ones, and the last verdict and any
// warning are forgotten before the pages are drawn. The gamble page gives way to the hand page,
// while other pages stay open.
void AdvisorWindow::AnalyseDeal(const std::array<int16_t, 5>& cards, int16_t bet) {
    m_dealt = cards;
    m_dealtBet = bet;
    m_values = m_engine->AnalyseHand(m_dealt);
    m_hasDeal = true;
    m_lastDraw.reset();
    m_warnedMask = -1;
    if (tabPages->currentIndex() == 1) tabPages->setCurrentIndex(0);
    ShowHolds();
    if (tabPages->currentIndex() == 5) ShowStrategy();
    SettleHandPage();
}

void AdvisorWindow::SettleHandPage() {
    // The list lays out its new rows and its header measures their columns
    // now, not at their next turns of the event loop; each layout that
    // changes then asks its parent's in turn. Settled before the paint, the
    // window's first paint of the deal is in its final shape.
    lstHolds->doItemsLayout();
    // Called by name because the header keeps this slot protected.
    QMetaObject::invokeMethod(lstHolds->header(), "resizeSections");
    // Goes from the list up to the window itself and then stops. Child before parent, as settling
    // one layout may post the request for the one above it.
    for (QWidget* w = lstHolds; w; w = w->isWindow() ? nullptr : w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
}

// Shows one of three states: no hand at all, a deal waiting for its draw, or the last hand with
// its verdict. Between the draw and the next deal m_hasDeal is false while m_lastDraw is set, and
// m_values still belongs to m_dealt, so the same rows serve both.
void AdvisorWindow::ShowHolds() {
    FinishAnalysis();
    if (!m_hasDeal) {
        lblWarning->clear();
        lblWarning->hide();
    }
    if (!m_hasDeal && !m_lastDraw) {
        lstHolds->clear();
        m_shownHolds.reset();
        lblHandInfo->setText(AdvisorText("Waiting Deal"));
        lblYourHold->clear();
        lblVerdict->hide();
        return;
    }
    const int bet = std::max<int>(m_dealtBet, 1);
    lblHandInfo->setText(AdvisorText("Holds At Bet").arg(bet));
    // The draw and the next bet show the same deal's holds again: the rows
    // stay, and only the marks move.
    const ShownHolds shown{m_dealt, bet};
    // Cards and bet decide the rows' numbers, so equal ones need no new rows. The language and the
    // colours are not part of the comparison, which is why SetCaptions resets m_shownHolds.
    if (m_shownHolds != shown) FillHolds(lstHolds, m_dealt, m_values, bet);
    m_shownHolds = shown;
    if (m_lastDraw)
        ShowVerdict();
    else
        ShowYourHold();
}

// The hold played stays marked in the list, and the verdict says what it cost.
void AdvisorWindow::ShowVerdict() {
    const unsigned held = m_lastDraw->Held;
    const QString final = CategoryName(m_lastDraw->Category);
    // The texts go in with one arg() call, so a percent sign inside one of them is not taken for
    // the next place to fill. When several holds are equally best, PlayedHold picks the one to
    // name.
    lblVerdict->setText(
        (m_values.BestHolds >> held) & 1u
            ? AdvisorText("Verdict Best").arg(HoldText(m_dealt, held), final)
            : AdvisorText("Verdict Costs")
                  .arg(HoldText(m_dealt, PlayedHold(m_dealt, m_values)), HoldText(m_dealt, held),
                       CreditsText(HoldCost(m_values, held, std::max<int>(m_dealtBet, 1))), final));
    lblVerdict->show();
    lblYourHold->hide();
    MarkHeldRow(held);
}

// Finds the row by the mask that FillHolds stored in its first column, as the rows stand in the
// order of their value and not of their masks.
void AdvisorWindow::MarkHeldRow(unsigned held) {
    for (int i = 0; i < lstHolds->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstHolds->topLevelItem(i);
        const bool mine = item->data(0, Qt::UserRole).toUInt() == held;
        // Only the rows whose mark changes: the list hears of every change.
        const QBrush mark = mine ? QBrush(m_look.Marked) : QBrush();
        if (item->background(0) != mark)
            for (int c = 0; c < 3; ++c)
                item->setBackground(c, mark);
        // Clear of the list's edges, never half cut at its bottom: the
        // current row, which the list's place keeps in view as it changes.
        if (!mine) continue;
        lstHolds->setCurrentItem(item);
        lstHolds->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void AdvisorWindow::ShowYourHold() {
    FinishAnalysis();
    if (!m_hasDeal) return;
    lblVerdict->hide();
    lblYourHold->show();
    const unsigned held = m_now.HeldMask;
    const int bet = std::max<int>(m_dealtBet, 1);
    const unsigned best = PlayedHold(m_dealt, m_values);
    // Each equally best hold has its own bit, so the bits set are the number of ties: with holds 3
    // and 19 both best, the count is 2 and the extra line appears.
    const int ties = std::popcount(m_values.BestHolds);
    QString text = AdvisorText("Best Hold").arg(HoldText(m_dealt, best)) + QLatin1Char('\n');
    if (ties > 1) text += AdvisorText("Best Holds Tie").arg(ties) + QLatin1Char('\n');
    text += AdvisorText("Your Hold").arg(HoldText(m_dealt, held)) + QStringLiteral(" - ");
    const double cost = HoldCost(m_values, held, bet);
    text += (m_values.BestHolds >> held) & 1u
                ? AdvisorText("Your Hold Best")
                : AdvisorText("Your Hold Costs").arg(CreditsText(cost));
    lblYourHold->setText(text);
    MarkHeldRow(held);
    // Only between a refused DEAL and the next change does the stored mask match. No hold is mask
    // -1, whereas 0 is a real one, drawing five, and so could not stand for "no warning".
    const QString warning =
        m_warnedMask == int(held) ? AdvisorText("Warning").arg(CreditsText(cost)) : QString();
    lblWarning->setText(warning);
    lblWarning->setVisible(!warning.isEmpty());
    // The marks get the warning as well, empty when there is none, so the same call puts it up and
    // takes it away.
    marks->ShowMarks(best, AdvisorText("Best Marker"), warning);
}

void AdvisorWindow::RecordDraw() {
    marks->ClearMarks();
    // Without an analysed deal there is nothing to measure the draw against, and the hand is not
    // counted.
    if (!m_hasDeal) return;
    const unsigned held = m_now.HeldMask;
    const int bet = std::max<int>(m_dealtBet, 1);
    std::array<Card, 5> drawn;
    for (int p = 0; p < 5; ++p)
        drawn[p] = DescribeCard(m_now.Cards[p]);
    // The category comes from the final cards themselves, not from the amount won.
    const int category = EvaluateCards(drawn.data());
    const OutcomeCounts outcomes = m_engine->CountOutcomes(m_dealt);
    std::array<double, HandCategoryCount> chances{};
    // The draws that end in a category, divided by all draws the hold allows. With four cards of a
    // suit held there are 47 draws, and 9 of them bring the fifth: 9 / 47, about 0.19. Summed over
    // many hands, these give the expected counts.
    for (int c = 0; c < HandCategoryCount; ++c)
        chances[c] = double(outcomes[held][c]) / double(DrawCount(held));
    m_stats.RecordHand(bet, category, m_now.Win.Raw() / Currency::Scale,
                       m_values.Expected(held) * bet,
                       m_values.Expected(PlayedHold(m_dealt, m_values)) * bet,
                       ClassifyHold(m_dealt, m_values, held), chances);
    LoggedHand logged;
    logged.Dealt = m_dealt;
    logged.Final = m_now.Cards;
    logged.Bet = int16_t(bet);
    logged.Held = uint8_t(held);
    logged.Mode = m_now.RaiseMode == 1 ? GambleRedBlack : GambleHigherLower;
    m_stats.Log.Add(logged);
    // From here on the hand counts as done, so a second call does not record it twice. This comes
    // after the log entry and before the Show calls, which then find the new hand in the log and
    // no deal in play.
    m_hasDeal = false;
    m_lastDraw = LastDraw{held, category};
    if (tabPages->currentIndex() == 4) ShowHistory();
    if (tabPages->currentIndex() == 5) ShowStrategy();
    ShowHolds();
    SaveSoon();
    ShowStatisticsSoon();
}

void AdvisorWindow::ShowStatisticsSoon() {
    const QWindow* window = m_table->windowHandle();
    // Set before the choice below, since FinishStatistics does nothing while the flag is off.
    m_statisticsPending = true;
    if (!m_table->isVisible() || !window || !window->isExposed())
        FinishStatistics();
    else
        m_analysisTimer->start();
}

// ShowStatistics clears the flag itself, so a timer that fires after the queued call finds nothing
// left to do.
void AdvisorWindow::FinishStatistics() {
    if (!m_statisticsPending) return;
    ShowStatistics();
    if (tabPages->currentIndex() == 3) ShowCharts();
}

// RaiseCount is the place of the new card, counted from 1. At 2 the new card is Cards[1] and the
// one it is compared with Cards[0]; at 1 there is no card before it, so nothing was guessed.
void AdvisorWindow::RecordGuess(int16_t guess) {
    // The card just dealt, and the one it is judged against.
    const int position = m_now.RaiseCount;
    if (position < 2 || !GuessPosition(position)) return;
    const auto verdict = JudgeGuess(GambleMode(m_now.RaiseMode), GambleGuess(guess),
                                    DescribeCard(m_now.Cards[position - 2]),
                                    DescribeCard(m_now.Cards[position - 1]));
    if (!verdict) return;
    // A guess counts as the weaker one only when there was advice to compare it with. A right
    // guess may still be the weaker, and a wrong one the better.
    const bool worse = m_hasGamble && IsWeakerGuess(m_gamble.Choice, guess);
    m_stats.RecordGuess(verdict->right, worse, m_now.Win.Raw() / Currency::Scale);
    // The guesses that were left are stored too, since the better choice can depend on them; the
    // number is held within 1 to 5, and is 1 when no advice was at hand.
    m_stats.Log.AddGuess(m_now.Cards[position - 2],
                         {guess, m_now.Cards[position - 1],
                          int16_t(std::clamp(m_hasGamble ? m_gamble.Guesses : 1, 1, 5))});
    SaveSoon();
    ShowStatistics();
}

void AdvisorWindow::ShowGamble() {
    const bool redBlack = m_now.RaiseMode == 1;
    lblHigh->setText(AdvisorText(redBlack ? "Red" : "Higher"));
    lblLow->setText(redBlack
                        ? AdvisorText("Black")
                        : AdvisorText("Lower") + QLatin1Char(' ') + AdvisorText("Equal Is Lower"));
    // Before the first card to compare with there is a gamble but no next guess, so the bars and
    // the advice are hidden and only the value of the gamble is told.
    const bool chances = m_hasGamble && m_gamble.HasNextGuess;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblHigh, lblLow, barHigh, barLow, lblNextGuess, lblAdvice})
        w->setVisible(chances);
    lblGambleValue->setVisible(m_hasGamble);
    if (!m_hasGamble) {
        lblSeen->setText(AdvisorText("Gamble Waiting"));
        return;
    }
    const GambleAdvice& a = m_gamble;
    // At the limit only the TAKE line is left to say.
    lblSeen->setVisible(a.Guesses > 0);
    // With 44 cards left this reads 8 seen.
    lblSeen->setText(AdvisorText("Cards Seen").arg(52 - a.CardsLeft).arg(a.CardsLeft));
    if (chances) {
        lblNextGuess->setText(AdvisorText("Next Guess"));
        // Adding 0.5 before the cut to a whole number rounds it: 14 of 44 is 0.31818, and 3182.3
        // becomes 3182. The text on the bar is made from the fraction itself and not from this
        // number.
        barHigh->setValue(int(a.HighOrRed.Value() * 10000 + 0.5));
        barHigh->setFormat(ChanceText(a.HighOrRed, a.CardsLeft));
        barLow->setValue(int(a.LowOrBlack.Value() * 10000 + 0.5));
        barLow->setFormat(ChanceText(a.LowOrBlack, a.CardsLeft));
        QString advice = a.Better < 0
                             ? AdvisorText("Advice Either")
                             : AdvisorText("Advice Guess").arg(GuessName(a.Better, redBlack));
        // Reads Run with Better as its index, so this reason must come with a Better of 0 or 1; 1
        // - Better is then the other guess. The name and the count fill %1 and %2, and the last
        // arg() fills %3 and %4 in one go.
        if (a.Choice.Reason == GuessReason::Run)
            advice += QLatin1Char('\n') + AdvisorText("Advice Run")
                                              .arg(GuessName(a.Better, redBlack))
                                              .arg(a.Guesses)
                                              .arg(PercentText(a.Choice.Run[a.Better].Value()),
                                                   PercentText(a.Choice.Run[1 - a.Better].Value()));
        lblAdvice->setText(advice);
    }
    QString value;
    // No guess left is the limit: the only line is the one to take the win.
    if (a.Guesses == 0) {
        value = AdvisorText("No Gamble Left");
    } else {
        if (!chances) value = AdvisorText("Reference To Come") + QLatin1Char('\n');
        value += a.Guesses == 1 ? AdvisorText("Gamble Value Once")
                                      .arg(PercentText(a.WinToLimit.Value()),
                                           QLocale().toString(a.Worth(), 'f', 2))
                                : AdvisorText("Gamble Value")
                                      .arg(a.Guesses)
                                      .arg(int64_t(1) << a.Guesses)
                                      .arg(PercentText(a.WinToLimit.Value()),
                                           QLocale().toString(a.Worth(), 'f', 2));
    }
    lblGambleValue->setText(value);
}

// Fills both lists anew from m_stats and m_now; no row is kept. It needs the machine's exact
// return, which is why the page is not filled before it is shown or a hand has been played.
void AdvisorWindow::ShowStatistics() {
    m_statisticsPending = false;
    const AdvisorStatistics& s = m_stats;
    const double exact = MachineReturn().Return.Value();
    lstStatistics->clear();
    auto row = [this](const QString& name, const QString& value, bool bold = false) {
        auto* item = new QTreeWidgetItem(lstStatistics, {name, value});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont f = lstStatistics->font();
            f.setBold(true);
            item->setFont(0, f);
            item->setFont(1, f);
        }
    };
    row(AdvisorText("Hands"), QLocale().toString(qlonglong(s.Hands)), true);
    row(AdvisorText("Staked"), QLocale().toString(qlonglong(s.Staked)));
    row(AdvisorText("Paid"), QLocale().toString(qlonglong(s.Paid)));
    // What the holds played are worth is steady after a few hands; what they
    // happened to pay swings for thousands.
    row(AdvisorText("Held Return"),
        s.Staked ? PercentText(s.HeldValue / double(s.Staked)) : QStringLiteral("-"), true);
    row(AdvisorText("Return"), s.Staked ? PercentText(s.Return()) : QStringLiteral("-"));
    row(AdvisorText("Exact Return"), PercentText(exact));
    // Every win gambled to the limit with the best guesses, at the table's settings.
    const int maxRaise = std::clamp<int>(m_now.MaxRaise, 1, 5);
    QString gambled = QStringLiteral("-");
    // Three cases: the result is there, it is being worked out, or it has not been asked for or
    // could not be had, which leaves the dash. The job's Ready signal calls this method again.
    if (m_gambled && m_gambled->Known())
        gambled = PercentText(m_gambled->Known()->Of(m_now.RaiseMode, maxRaise));
    else if (m_gambled && m_gambled->Computing())
        gambled = AdvisorText("Computing");
    row(AdvisorText("Gambled Return"), gambled);
    const QString mode = Txt("OPTIONS", m_now.RaiseMode == 1 ? "Red or Black" : "Hi or Lo");
    const QString setting = Txt("OPTIONS", "Max Raise");
    row(QStringLiteral("    ") +
            (maxRaise == 1
                 ? AdvisorText("Gamble Setting As Two").arg(mode, setting)
                 : AdvisorText("Gamble Setting").arg(mode, setting, QLocale().toString(maxRaise))),
        QString());
    row(AdvisorText("Lost"),
        CreditsText(s.LostValue()) +
            (s.Staked ? QStringLiteral(" (%1)").arg(PercentText(s.LostValue() / s.Staked))
                      : QString()));
    row(AdvisorText("Mistakes"), QLocale().toString(qlonglong(s.MistakeCount())), true);
    const char* kinds[MistakeKindCount] = {"Too Few", "Too Many", "Other Cards", "Wrong Guess"};
    for (int k = 0; k < MistakeKindCount; ++k)
        row(QStringLiteral("    ") + AdvisorText(kinds[k]),
            QLocale().toString(qlonglong(s.Mistakes[k])));
    const QLocale locale;
    row(AdvisorText("Gamble"),
        AdvisorText("Guesses Right")
            .arg(locale.toString(qlonglong(s.GuessesRight)), locale.toString(qlonglong(s.Guesses))),
        true);
    row(QStringLiteral("    ") + AdvisorText("Gamble Risked"),
        locale.toString(qlonglong(s.GambleRisked)));
    row(QStringLiteral("    ") + AdvisorText("Gamble Won"), SignedCount(locale, s.GambleWon));
    // The loss is stored as a positive amount and turned here, so that it carries its sign beside
    // the amount won.
    row(QStringLiteral("    ") + AdvisorText("Gamble Lost"), SignedCount(locale, -s.GambleLost));

    lstHands->clear();
    // From the highest category down, as a pay table is read, with the hands without a win last.
    for (int c = HandCategoryCount - 1; c >= 0; --c) {
        auto* item = new QTreeWidgetItem(lstHands, {CategoryName(c),
                                                    QLocale().toString(qlonglong(s.Counts[c])),
                                                    QLocale().toString(s.Expected[c], 'f', 2)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The job is made at the first visit to the Statistics page and kept as long as the window; later
// visits only ask it again. The signal is connected before Need, so a result cannot come unheard.
void AdvisorWindow::NeedGambledReturns() {
    if (!m_gambled) {
        m_gambled = std::make_unique<GambledReturnJob>(MachinePayTable(), GambledReturnsPath());
        connect(m_gambled.get(), &GambledReturnJob::Ready, this, &AdvisorWindow::ShowStatistics);
    }
    m_gambled->Need();
}

bool AdvisorWindow::MakeCharts() {
    // The choice is made once for each window: either the views or the label exist after the first
    // call. With the label there, the plugin is not searched for again at every visit. The result
    // is whether there are charts to draw on.
    if (chtReturn || lblNoCharts) return chtReturn;
    auto* layout = static_cast<QVBoxLayout*>(m_chartsPage->layout());
    if (ChartsBackend* charts = Charts()) {
        chtReturn = charts->CreateView(m_chartsPage);
        chtHands = charts->CreateView(m_chartsPage);
        // The hands need room for a row of two bars each.
        // Plot areas large enough to read: the return gets as much as the hands.
        layout->addWidget(chtReturn, 1);
        layout->addWidget(chtHands, 1);
        return true;
    }
    lblNoCharts = MakeText(m_chartsPage);
    layout->addWidget(lblNoCharts, 0, Qt::AlignTop);
    return false;
}

void AdvisorWindow::ShowCharts() {
    if (!MakeCharts()) {
        // Set at each call and not once, so that the text follows a change of language.
        lblNoCharts->setText(AdvisorText("No Charts"));
        return;
    }
    // Not null here: MakeCharts got its views from the same loader, which is kept.
    ChartsBackend* charts = Charts();
    // The chart counts in percent, so a return of 0.98 goes in as 98.
    ReturnChart returns = ReturnChartOf(m_stats, MachineReturn().Return.Value() * 100.0);
    returns.playedColour = m_look.Strong;
    returns.exactColour = m_look.Trim;
    returns.fonts = ChartFontsAt(10);
    charts->ShowReturn(chtReturn, returns);
    chtReturn->setAccessibleName(returns.title);

    QStringList categories;
    // In the order of the category numbers, as the name and the counts of a category are joined by
    // their index. The list on the Statistics page runs the other way.
    for (int c = 0; c < HandCategoryCount; ++c)
        categories << CategoryName(c);
    HandsChart hands = HandsChartOf(m_stats, categories);
    hands.countColour = m_look.Strong;
    hands.expectedColour = m_look.Trim;
    hands.fonts = ChartFontsAt(9);
    charts->ShowHands(chtHands, hands);
    chtHands->setAccessibleName(hands.title);
}

void AdvisorWindow::SaveSoon() {
    // Several changes within one handler end in a single write. The flag stays set until the event
    // loop gets to the timer, and the destructor looks at it for a save that did not come to its
    // turn.
    if (m_savePending) return;
    m_savePending = true;
    // Written while the table pauses, not in the middle of its handler.
    QTimer::singleShot(0, this, [this] {
        if (!m_savePending) return;
        m_savePending = false;
        SaveNow();
    });
}

void AdvisorWindow::SaveNow() {
    if (SaveStatistics(m_statsPath, m_stats)) {
        // A save that works again makes the next failure worth telling once more.
        toldCannotSave = false;
        return;
    }
    // The statistics go on counting in memory until the window closes.
    if (!toldCannotSave) TellPlayer(this, "Cannot Save");
    toldCannotSave = true;
}

// Any answer but Yes leaves everything as it is. The emptied statistics are saved too, so the next
// opening starts from them.
void AdvisorWindow::ResetStatistics() {
    if (platform::Platform::Current().MessageBox(
            this, AdvisorText("Reset Question"), AppTitle, platform::MsgIcon::Question,
            platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    m_stats.Clear();
    SaveSoon();
    ShowStatistics();
    if (tabPages->currentIndex() == 3) ShowCharts();
}

// Fills a list with every hold of a deal, the best first in bold. Used by the hand page and the
// history alike, so it marks no hold as the player's: the callers do that afterwards, by the mask
// stored with each row.
void AdvisorWindow::FillHolds(QTreeWidget* list, const std::array<int16_t, 5>& cards,
                              const HoldValues& values, int bet) {
    list->clear();
    const std::vector<RankedHold> ranked = RankHolds(cards, values);
    // Indexed by the rank itself, 1 to 32, hence 33 places with the first unused. Two holds that
    // share rank 1 make shared[1] = 2, and both rows read "1=".
    std::array<int, 33> shared{};
    for (const RankedHold& h : ranked)
        ++shared[h.Rank];
    QFont bold = list->font();
    bold.setBold(true);
    // Made whole before they go in, all at once: the list and what watches
    // its rows hear of one change, not of one per row and field.
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(ranked.size()));
    for (const RankedHold& h : ranked) {
        QString rank = QString::number(h.Rank);
        if (shared[h.Rank] > 1) rank += QLatin1Char('=');
        auto* item = new QTreeWidgetItem(
            {rank, HoldText(cards, h.Mask), CreditsText(h.Credits(std::max(bet, 1)))});
        item->setData(0, Qt::UserRole, h.Mask);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (h.Best)
            for (int c = 0; c < 3; ++c) {
                item->setFont(c, bold);
                item->setForeground(c, m_look.Strong);
            }
        items << item;
    }
    list->addTopLevelItems(items);
    // The widths depend on the bet and not on the rows, so they stay the same from deal to deal at
    // one bet.
    FitHoldColumns(list, bet);
}

// Judges each logged hand again with the engine, as the log keeps the cards and choices but no
// verdict.
void AdvisorWindow::ShowHistory() {
    const bool mistakesOnly = chkMistakesOnly->isChecked();
    lstHistory->clear();
    const std::deque<LoggedHand>& hands = m_stats.Log.Hands();
    for (size_t i = 0; i < hands.size(); ++i) {
        const LoggedHand& hand = hands[i];
        const HandVerdict v = JudgeHand(*m_engine, hand);
        if (mistakesOnly && !v.IsMistake()) continue;
        // The dealt cards, the held ones in brackets.
        QStringList dealt;
        for (int p = 0; p < 5; ++p)
            dealt << ((hand.Held >> p) & 1u ? QStringLiteral("[%1]").arg(CardText(hand.Dealt[p]))
                                            : CardText(hand.Dealt[p]));
        QStringList guesses;
        // The verdict has one entry for each guess, in the same order. A wrong guess that was also
        // the weaker one gets a cross and an exclamation mark.
        for (size_t g = 0; g < hand.Guesses.size(); ++g)
            guesses << GuessName(hand.Guesses[g].Guess, hand.Mode == GambleRedBlack) +
                           (v.Guesses[g].Right ? QChar(0x2713) : QChar(0x2717)) +
                           (v.Guesses[g].Weaker ? QStringLiteral("!") : QString());
        auto* item = new QTreeWidgetItem(
            lstHistory, {dealt.join(QLatin1Char(' ')), v.BestHeld ? QString() : CreditsText(v.Cost),
                         CategoryName(v.Category), guesses.join(QLatin1Char(' '))});
        // The place in the log, not the row: with mistakes only, rows are left out. If only the
        // third of three hands was a mistake, row 0 carries 2.
        item->setData(0, Qt::UserRole, qulonglong(i));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (v.IsMistake())
            for (int c = 0; c < 4; ++c)
                item->setForeground(c, m_look.Warning);
    }
    if (lstHistory->topLevelItemCount() > 0)
        lstHistory->setCurrentItem(lstHistory->topLevelItem(0));
    // Called even though choosing the row above signals a change: an empty list chooses nothing,
    // and the holds of a hand no longer listed would stay below.
    ShowHistoryHolds();
}

void AdvisorWindow::ShowHistoryHolds() {
    QTreeWidgetItem* row = lstHistory->currentItem();
    const std::deque<LoggedHand>& hands = m_stats.Log.Hands();
    // Without a chosen row the index is set to the size, one past the last hand, so the check
    // below clears the list in this case too.
    const size_t i = row ? row->data(0, Qt::UserRole).toULongLong() : hands.size();
    if (i >= hands.size()) {
        lstHistoryHolds->clear();
        return;
    }
    const LoggedHand& hand = hands[i];
    // With the bet of that hand and not the present one, so the values are the credits that were
    // at stake.
    FillHolds(lstHistoryHolds, hand.Dealt, m_engine->AnalyseHand(hand.Dealt), hand.Bet);
    for (int r = 0; r < lstHistoryHolds->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = lstHistoryHolds->topLevelItem(r);
        if (item->data(0, Qt::UserRole).toUInt() != hand.Held) continue;
        for (int c = 0; c < 3; ++c)
            item->setBackground(c, QBrush(m_look.Marked));
        lstHistoryHolds->setCurrentItem(item);
        lstHistoryHolds->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void AdvisorWindow::ShowStrategy() {
    // The line that decides the present deal is marked, so a deal still waiting has to be analysed
    // first.
    FinishAnalysis();
    const std::vector<std::string>& lines = ChartLines(m_engine->Pays());
    // One record for each line of the chart, at the same index; the loop below relies on that.
    const std::vector<LineRecord> met = LinesMet(*m_engine, m_stats.Log);
    // Counted from 0, while the first column shows the number from 1: an index of 4 marks the line
    // shown as 5. Without a deal it is -1, which matches no row.
    const int deciding = m_hasDeal ? ApplyChart(m_dealt, m_engine->Pays()).Line : -1;
    lstChart->clear();
    const QLocale locale;
    for (size_t i = 0; i < lines.size(); ++i) {
        // In the player's language; a line of a form the Advisor does not know, as printed.
        // The ranks of a set stay on one line: "K-Q-J" never breaks at its hyphens.
        const QString line = WordChartLine(lines[i]).Text.replace(QLatin1Char('-'), QChar(0x2011));
        auto* item = new QTreeWidgetItem(lstChart, {locale.toString(qlonglong(i + 1)), line,
                                                    locale.toString(qlonglong(met[i].Met)),
                                                    locale.toString(qlonglong(met[i].Wrong))});
        // As rich text a tool tip breaks a long line, which plain text does not; the conversion
        // also keeps signs such as "<" from being read as markup.
        item->setToolTip(1, Qt::convertFromPlainText(line, Qt::WhiteSpaceNormal));
        for (int c : {0, 2, 3})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (met[i].Wrong > 0) item->setForeground(3, m_look.Warning);
        if (int(i) == deciding) {
            QFont bold = lstChart->font();
            bold.setBold(true);
            for (int c = 0; c < 4; ++c) {
                item->setBackground(c, QBrush(m_look.Marked));
                item->setFont(c, bold);
            }
        }
    }
    if (deciding >= 0) {
        // The current row, which the list keeps in view as its rows wrap anew.
        lstChart->setCurrentItem(lstChart->topLevelItem(deciding));
        lstChart->scrollToItem(lstChart->topLevelItem(deciding),
                               QAbstractItemView::PositionAtCenter);
    }
}

} // namespace advisor
