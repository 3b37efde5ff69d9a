/*
 * A Qt plugin class without fields of its own: all that a chart needs comes in through the
 * arguments, so one instance can serve several views.
 */
#pragma once
// The Advisor's charts over Qt Charts.

#include "advisor/ChartsBackend.h"

#include <QObject>

namespace advisor {

class AdvisorChartsPlugin : public QObject, public ChartsBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuintalorChartsBackend_iid)
    Q_INTERFACES(advisor::ChartsBackend)
  public:
    QWidget* CreateView(QWidget* parent) override;
    void ShowReturn(QWidget* view, const ReturnChart& chart) override;
    void ShowHands(QWidget* view, const HandsChart& chart) override;
};

} // namespace advisor
