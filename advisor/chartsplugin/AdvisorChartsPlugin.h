#pragma once
// The Advisor's charts over Qt Charts.

#include "advisor/ChartsBackend.h"

#include <QObject>

class AdvisorChartsPlugin : public QObject, public ChartsBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuintalorChartsBackend_iid)
    Q_INTERFACES(ChartsBackend)
  public:
    QWidget* CreateView(QWidget* parent) override;
    void ShowReturn(QWidget* view, const ReturnChart& chart) override;
    void ShowHands(QWidget* view, const HandsChart& chart) override;
};
