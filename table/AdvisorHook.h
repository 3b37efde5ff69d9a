#pragma once
// What the table tells an observer beside it (the Advisor). With none
// attached, the default, every call below does nothing and the table plays
// exactly as it does without one. An observer must not pause, let events run,
// play sounds or ask anything of the platform: the table's pace stays its own.

enum class TableEvent {
    ModeEntered,  // the controls follow a new mode (after SetGameMode, a restored game)
    HandScored,   // ScoreHand begins: the cards are dealt (mode 4) or drawn (mode 5)
    HoldsChanged, // a card click changed the hold flags
    GuessDealt,   // the card of a guess is face up; detail: the guess, 1 high/red, 0 low/black
};

class AdvisorHook {
  public:
    virtual void TableChanged(TableEvent event, int detail) = 0;
    // The deal button is about to draw; false leaves the hand in mode 4, as
    // though the button had not been pressed.
    virtual bool DrawAllowed() = 0;

  protected:
    ~AdvisorHook() = default;
};

inline AdvisorHook* AttachedAdvisor = nullptr;

inline void TellAdvisor(TableEvent event, int detail = 0) {
    if (AttachedAdvisor) AttachedAdvisor->TableChanged(event, detail);
}

inline bool AdvisorAllowsDraw() {
    return !AttachedAdvisor || AttachedAdvisor->DrawAllowed();
}
