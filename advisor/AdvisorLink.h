#pragma once
// The table's way to the Advisor: a link below the command column, in the
// free corner above the fifth card, and the F2 key. It opens the Advisor
// window and closes it again; nothing else of the table knows about it.

#include "controls/clsLinkLabel.h"

#include <QPointer>
#include <array>
#include <functional>

class QKeyEvent;
namespace advisor {

class AdvisorWindow;

class AdvisorLink : public clsLinkLabel {
    Q_OBJECT
  public:
    // gameMode: the table's mode now, for an Advisor opened in the middle of a hand.
    AdvisorLink(QWidget* table, const std::array<QWidget*, 5>& cards,
                std::function<int()> gameMode);
    ~AdvisorLink() override;

    // Reads the texts; the table calls it from its InitForm, as for its own captions.
    void SetCaptions();
    // Opens the Advisor, or closes it when it is open.
    void Toggle();
    // F2 toggles the Advisor; true when the key was it.
    bool HandleKey(QKeyEvent* e);
    AdvisorWindow* Advisor() const;

  private:
    QWidget* m_table;
    std::array<QWidget*, 5> m_cards;
    std::function<int()> m_gameMode;
    QPointer<AdvisorWindow> m_advisor;
};

} // namespace advisor
