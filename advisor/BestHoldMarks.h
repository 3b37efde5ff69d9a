#pragma once
// The Advisor's marks over the table's cards: a frame and a tag on the cards
// of the best hold, and the warning before a costly draw. A layer of its own
// over the cards, transparent to the mouse; the cards and hold markers keep
// their pictures.

#include <QWidget>
#include <array>

namespace advisor {

class BestHoldMarks : public QWidget {
    Q_OBJECT
  public:
    BestHoldMarks(QWidget* table, const std::array<QWidget*, 5>& cards);

    // mask: bit p for table position p + 1.
    void ShowMarks(unsigned mask, const QString& tag, const QString& warning);
    void ClearMarks();
    unsigned MarkedMask() const { return m_mask; }
    QString Warning() const { return m_warning; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::array<QWidget*, 5> m_cards;
    unsigned m_mask = 0;
    QString m_tag, m_warning;
};

} // namespace advisor
