#pragma once
// The table's way to the Advisor: a link below the command column, in the
// free corner above the fifth card, and the F2 key. It opens the Advisor
// window and closes it again. The program's start-up puts it on the table and
// tells it how to read the table and attach the Advisor; the table itself
// knows nothing of it.

#include "controls/clsLinkLabel.h"
#include "rules/TableObserver.h"

#include <QPointer>
#include <array>
#include <functional>

namespace advisor {

class AdvisorWindow;

class AdvisorLink : public clsLinkLabel {
    Q_OBJECT
  public:
    // A child of table for as long as the table lives; cards: the table's
    // five card controls. snapshot reads what the table shows now, for an
    // Advisor opened in the middle of a hand; attach makes the open Advisor
    // the table's observer (null: none).
    AdvisorLink(QWidget* table, const std::array<QWidget*, 5>& cards,
                std::function<TableSnapshot()> snapshot,
                std::function<void(TableObserver*)> attach);
    ~AdvisorLink() override;

    // Reads the texts in the table's language; after each of the table's own.
    void SetCaptions();
    // Opens the Advisor, or closes it when it is open.
    void Toggle();
    AdvisorWindow* Advisor() const;
    // Once the table has painted: when the Advisor was open as the last game
    // ended, its window is painted once, hidden and unattached, while the
    // event loop is idle, so that its first opening of the run is as quick
    // as the later ones. Nothing otherwise.
    void PrepareAhead();

  protected:
    // F2 on the table toggles the Advisor.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The tooltip and accessible name say what a click does now.
    void ShowLinkTexts(bool open);

    QWidget* m_table;
    std::array<QWidget*, 5> m_cards;
    std::function<TableSnapshot()> m_snapshot;
    std::function<void(TableObserver*)> m_attach;
    QPointer<AdvisorWindow> m_advisor;
    // PrepareAhead waits for the table's first paint.
    bool m_prepareAtPaint = false;
};

} // namespace advisor
