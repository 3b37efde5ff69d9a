#pragma once
// The Advisor's charts are drawn by a plugin beside the program that it loads
// when the Charts page is first shown: the chart library and the graphics
// libraries under it cost start-up time and memory that only that page needs.
// The Advisor works out everything a chart shows; the plugin only draws it.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace advisor {

struct ChartFonts {
    QFont title, legend, labels;
};

// The running return against the return of perfect play, in percent.
struct ReturnChart {
    QString title, playedName, exactName;
    QList<QPointF> played; // (hand number, return)
    double exact = 0;
    double lastHand = 1, top = 50;       // where the axes end
    int handTicks = 2, percentTicks = 2; // labelled values, both ends included
    QString handsTitle, percentTitle;    // the axes' own names
    QColor playedColour, exactColour;
    ChartFonts fonts;
};

// Each final hand's count against its expected count: on a linear scale
// while the counts are small, on a log scale beyond.
struct HandsChart {
    QString title, countName, expectedName;
    QStringList categories;
    QList<qreal> counts, expected;
    double floor = 0.1, top = 10; // where the axis starts and ends
    bool logarithmic = true;
    int ticks = 2; // labelled values of a linear axis, both ends included
    QString countTitle;
    QColor countColour, expectedColour;
    ChartFonts fonts;
};

class ChartsBackend {
  public:
    virtual ~ChartsBackend() = default;
    // An empty chart view, a child of parent.
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // Replaces what view (made by CreateView) shows.
    virtual void ShowReturn(QWidget* view, const ReturnChart& chart) = 0;
    virtual void ShowHands(QWidget* view, const HandsChart& chart) = 0;
};

// The plugin's file name, without the folder.
inline QString ChartsPluginFileName() {
    return QStringLiteral("quintalor-charts.so");
}

} // namespace advisor

#define QuintalorChartsBackend_iid "io.github.quintalor.Quintalor.ChartsBackend/2"
Q_DECLARE_INTERFACE(advisor::ChartsBackend, QuintalorChartsBackend_iid)
