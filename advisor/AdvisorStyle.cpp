/*
 * Turns a theme into the colours and style sheet of the Advisor window, draws its background and
 * sizes its lists. LookOfTheme gives the TableLook that the style sheet, the title and the ground
 * are made from. The ground lives in one static slot: PrepareAdvisorGround may start its drawing
 * ahead, and AdvisorGround collects the result or draws it on the spot. RowBox and WrappedColumn
 * both work on a QTreeWidget, the first cutting its height to whole rows, the second making rows
 * tall enough for wrapped text.
 */
#include "advisor/AdvisorStyle.h"

#include "resources/PictureKit.h"
#include "resources/Themes.h"
#include "resources/mdlPictures.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <future>

namespace advisor {

// A theme that ThemeIndex does not find (negative) gets the colours of row 0. Theme takes the
// row's base, not the number passed in, and grounds are drawn and matched by that base.
TableLook LookOfTheme(int theme) {
    const int row = ThemeIndex(theme);
    const ThemeInfo& info = Themes[size_t(row < 0 ? 0 : row)];
    const auto colour = [](uint32_t argb) { return QColor::fromRgba(argb); };
    TableLook look;
    look.Theme = info.base;
    look.Trim = colour(info.colours.trim);
    look.TrimLight = colour(info.colours.trimLight);
    // The dark panels are see-through over the surface; on their own they stand opaque.
    look.PanelDark = colour(info.colours.panelDark);
    look.PanelDark.setAlpha(255);
    look.PanelLight = colour(info.colours.panelLight);
    look.Strong = colour(info.colours.highlight);
    look.Marked = look.TrimLight;
    look.Warning = pictures::SuitColour(1);
    return look;
}

QString AdvisorStyleSheet(const TableLook& look) {
    // HexRgb leaves the alpha out, so every colour enters the sheet opaque.
    const auto name = [](const QColor& c) { return c.name(QColor::HexRgb); };
    const QString trim = name(look.Trim), light = name(look.TrimLight);
    const QString panel = name(look.PanelLight), dark = name(look.PanelDark);
    const QString tab = name(look.PanelLight.darker(112));
    const QString list = name(look.PanelLight.lighter(106));
    const QString header = name(look.PanelLight.darker(106));
    // Six pages' names side by side in every language: tabs as wide as their word.
    return QStringLiteral(
               "QTabWidget::pane { border: 2px solid %1; border-radius: 6px; background: %3;"
               " top: -1px; }"
               " QTabBar::tab { padding: 3px 2px; border: 1px solid %1; border-bottom: none;"
               " border-top-left-radius: 4px; border-top-right-radius: 4px; background: %5;"
               " color: #202020; margin-right: 1px; }"
               " QTabBar::tab:selected { background: %3; color: black; }"
               " QTreeWidget { border: 1px solid %1; background: %6; color: black;"
               " selection-background-color: %2; selection-color: black; }"
               " QHeaderView::section { background: %7; color: black; border: none;"
               " border-right: 1px solid %1; border-bottom: 1px solid %1; padding: 1px 3px; }"
               " QPushButton { background: %4; color: %2; border: 1px solid %1;"
               " border-radius: 4px; padding: 2px 8px; }"
               " QPushButton:focus { border-color: %2; }"
               " QPushButton:pressed { background: %1; color: black; }"
               " QProgressBar { border: 1px solid %1; border-radius: 3px; background: %6;"
               " color: black; text-align: center; }"
               " QProgressBar::chunk { background: %2; border-radius: 2px; }")
        .arg(trim, light, panel, dark, tab, list, header);
}

// Call this in place of setStyleSheet once the child controls exist: the fonts have to be set
// explicitly before the sheet changes, and a child added later is not covered.
void SetStyleSheetKeepingFonts(QWidget* window, const QString& sheet) {
    // Each control's face its own, so that is the face a new sheet gives back.
    for (QWidget* w : window->findChildren<QWidget*>())
        w->setFont(w->font());
    window->setStyleSheet(sheet);
}

namespace {

// The last ground drawn, or being drawn on a worker thread.
struct Ground {
    int theme = -1;
    QSize size;
    qreal dpr = 0;
    QImage image;
    // Valid only from the start of a prepared drawing until AdvisorGround takes its result; image
    // is null for that time.
    std::shared_future<QImage> drawing;
    // A match says only that the ground is the right one, not that it is finished: it may still be
    // in drawing.
    bool Is(const TableLook& look, const QSize& s, qreal d) const {
        return theme == look.Theme && size == s && dpr == d;
    }
};

// No lock guards this slot, so both functions that use it must be called from one thread. The
// worker touches nothing here but its future's result.
Ground& LastGround() {
    static Ground last;
    return last;
}

} // namespace

// Does nothing when the same ground is already there or under way. Replacing a drawing that still
// runs on its thread waits for it to end, since the last future of std::async blocks when
// released.
void PrepareAdvisorGround(const TableLook& look, const QSize& size, qreal dpr) {
    Ground& last = LastGround();
    if (last.Is(look, size, dpr) || size.isEmpty()) return;
    const int theme = look.Theme;
    // The lambda copies theme, size and dpr, so it outlives the caller's arguments. With both
    // launch flags the library may defer the work, which then runs inside get().
    last = {theme, size, dpr, QImage(), std::async(std::launch::async | std::launch::deferred, [=] {
                                            return RenderThemeSurface(theme, size, dpr);
                                        }).share()};
}

QImage AdvisorGround(const TableLook& look, const QSize& size, qreal dpr) {
    // Every opening of the window has the same ground: drawn once a run, and
    // again only for another theme, size or pixel ratio.
    Ground& last = LastGround();
    if (!last.Is(look, size, dpr))
        last = {look.Theme, size, dpr, RenderThemeSurface(look.Theme, size, dpr), {}};
    // Waits for a drawing not yet finished. Dropping the future afterwards lets later calls return
    // the stored image at once.
    if (last.drawing.valid()) {
        last.image = last.drawing.get();
        last.drawing = {};
    }
    return last.image;
}

TitleLabel::TitleLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The table's name in its corner: bold serif, 15 px.
    setFont(pictures::SerifFont(15, true));
}

void TitleLabel::SetLook(const TableLook& look) {
    m_fill = look.TrimLight;
    m_outline = QColor(0, 0, 0, 160);
    update();
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The text is drawn here alone, without QLabel's own painting, so colours set by a style sheet
    // do not reach it.
    pictures::DrawOutlinedText(p, contentsRect(), int(alignment()), text(), font(), m_fill,
                               m_outline, 1.5);
}

RowBox::RowBox(QWidget* parent, QTreeWidget* list, bool fitRows)
    : QWidget(parent), m_list(list), m_fitRows(fitRows) {
    list->setParent(this);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QAbstractItemModel* model = list->model();
    // With m_fitRows the size hint follows the row count, so the layout must ask for it again
    // before the list is fitted.
    const auto changed = [this] {
        if (m_fitRows) updateGeometry();
        Fit();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    setSizePolicy(QSizePolicy::Preferred,
                  fitRows ? QSizePolicy::Preferred : QSizePolicy::Expanding);
}

// QWidget's destructor deletes the child list after RowBox's own members are gone, and the lambda
// would then call Fit on them. The list must still be alive here.
RowBox::~RowBox() {
    // The list goes with the place, and its model tells of its last rows as it goes.
    disconnect(m_list->model(), nullptr, this, nullptr);
}

// The first row stands for all. At least 1, because Fit divides by it.
int RowBox::RowHeight() const {
    if (m_list->topLevelItemCount() > 0) return std::max(1, m_list->sizeHintForRow(0));
    return QFontMetrics(m_list->font()).height() + 2;
}

// HeightFor(0) is the frame and header alone. With a frame of 1, a header of 20 and rows of 18,
// three rows need 2 + 20 + 54 = 76.
int RowBox::HeightFor(int rows) const {
    const int header = m_list->isHeaderHidden() ? 0 : m_list->header()->sizeHint().height();
    return 2 * m_list->frameWidth() + header + rows * RowHeight();
}

QSize RowBox::sizeHint() const {
    const int rows = m_fitRows ? m_list->topLevelItemCount() : 8;
    return {m_list->sizeHint().width(), HeightFor(std::max(rows, 1))};
}

// Room for one to three rows, by how many the list has.
QSize RowBox::minimumSizeHint() const {
    return {m_list->minimumSizeHint().width(),
            HeightFor(std::min(3, std::max(1, m_list->topLevelItemCount())))};
}

void RowBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Fit();
}

// With the sizes 1, 20 and 18 and a height of 100, (100 - 22) / 18 gives 4 rows and a list 94
// high; the 6 pixels below stay empty. A box too low for one row still counts one, and the list is
// then cut to the box's height.
void RowBox::Fit() {
    const int rows = std::max(1, (height() - HeightFor(0)) / RowHeight());
    m_list->setGeometry(0, 0, width(), std::min(height(), HeightFor(rows)));
    // The row the list marks stays whole in view.
    if (const QModelIndex current = m_list->currentIndex(); current.isValid())
        m_list->scrollTo(current, QAbstractItemView::EnsureVisible);
}

WrappedColumn::WrappedColumn(QTreeWidget* list, int column)
    : QStyledItemDelegate(list), m_list(list), m_column(column) {
    list->setWordWrap(true);
    list->setUniformRowHeights(false);
    list->setTextElideMode(Qt::ElideNone);
    // The scroll bar always there, so the column's width does not swing with it.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view does not take ownership of a delegate; the list as parent deletes it.
    list->setItemDelegate(this);
    // A new width wraps the texts anew: the rows are measured again, once the
    // header has set every column's width (its other columns measure rows too).
    connect(
        list->header(), &QHeaderView::sectionResized, this,
        [this](int section) {
            // The wrapping depends on this column's width alone.
            if (section != m_column) return;
            m_list->doItemsLayout();
            if (const QModelIndex current = m_list->currentIndex(); current.isValid())
                m_list->scrollTo(current, QAbstractItemView::PositionAtCenter);
        },
        Qt::QueuedConnection);
}

// The section less a margin on both sides: a style margin of 2 gives 3 a side, so a section of 100
// leaves 94. Never below 1, even for a section of no width.
int WrappedColumn::TextWidth(const QTreeWidget* list, int column) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return std::max(1, list->header()->sectionSize(column) - 2 * margin);
}

QSize WrappedColumn::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() != m_column) return hint;
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QRect text = QFontMetrics(o.font).boundingRect(
        QRect(0, 0, TextWidth(m_list, m_column), 1 << 20), Qt::TextWordWrap, o.text);
    // The rectangle's height of 1 << 20 leaves the text room for all its lines. A text 45 high
    // asks for 49, and the usual hint stays the least height.
    hint.setHeight(std::max(hint.height(), text.height() + 4));
    return hint;
}

} // namespace advisor
