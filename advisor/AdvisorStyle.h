#pragma once
// The Advisor in the table's face: the colours of the table's picture theme,
// the theme's surface round the pages, the table's serif title on it and its
// trim on the panels, so the Advisor reads as one window of the game. Every
// colour comes from the theme's row in resources/Themes.h.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStyledItemDelegate>

class QTreeWidget;

namespace advisor {

struct TableLook {
    int Theme = 0;          // the theme's base number
    QColor Trim, TrimLight; // the rims of the table's panels
    QColor PanelDark;       // the dark panels: counters, message line, button bar
    QColor PanelLight;      // the light panels: pay table, commands
    QColor Strong;          // the winning row's bar: text that stands out on a light panel
    QColor Marked;          // a marked row's ground: the light trim
    QColor Warning;         // a costly hold, a mistake
    bool operator==(const TableLook&) const = default;
};
// The look of the theme with that base number; an unknown one looks as the
// first theme, as the pictures draw it.
TableLook LookOfTheme(int theme);

// The style sheet of the Advisor's controls in a look: the pages on a light
// panel with the trim round it, the page tabs, the lists and their headers,
// the buttons and the chance bars.
QString AdvisorStyleSheet(const TableLook& look);

// Sets a window's style sheet, its controls keeping their faces: a sheet
// that replaces another gives the controls back the faces they had before
// the window's own face reached them.
void SetStyleSheetKeepingFonts(QWidget* window, const QString& sheet);

// The window's ground at its size: the theme's surface with the table's trim
// round its edge. The last one is kept for the next window. From the
// program's main thread only, as is the next.
QImage AdvisorGround(const TableLook& look, const QSize& size, qreal dpr);
// Starts drawing that ground on a worker thread, for a window about to show:
// AdvisorGround then waits for it. Does nothing when it is drawn already.
void PrepareAdvisorGround(const TableLook& look, const QSize& size, qreal dpr);

// A window's title drawn as the table draws its name: the table's serif face
// in the light trim with a dark outline. Measured as a label is.
class TitleLabel : public QLabel {
  public:
    explicit TitleLabel(QWidget* parent);
    void SetLook(const TableLook& look);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor m_fill, m_outline;
};

// The place of a list in a layout: the list fills it to whole rows only, so
// no row shows cut at the list's bottom, and keeps its current row in view
// as the place changes. With fitRows the place asks for room for every row
// of the list (the layout may give it less).
class RowBox : public QWidget {
  public:
    RowBox(QWidget* parent, QTreeWidget* list, bool fitRows);
    ~RowBox() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height of the list with rows rows and its header.
    int HeightFor(int rows) const;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    int RowHeight() const;
    void Fit();

    QTreeWidget* m_list;
    bool m_fitRows;
};

// One column of a list whose texts wrap to its width: each row as high as
// its text there takes, never cut, for any width the column is given.
class WrappedColumn : public QStyledItemDelegate {
  public:
    WrappedColumn(QTreeWidget* list, int column);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width a text of the column has to wrap in, inside its margins.
    static int TextWidth(const QTreeWidget* list, int column);

  private:
    QTreeWidget* m_list;
    int m_column;
};

} // namespace advisor
