#pragma once
// A game table on the scripted platform with a known deck, a program folder
// and a data folder of its own, and the Advisor one toggle away.

#include "advisor/AdvisorLink.h"
#include "advisor/AdvisorStatistics.h"
#include "advisor/AdvisorWindow.h"
#include "advisor/BestHoldMarks.h"
#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/ScriptedPlatform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "table/frmVideoPoker.h"
#include "tests/support/CardNumbers.h"

#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

struct AdvisorFixture {
    platform::ScopedScriptedPlatform os;
    QTemporaryDir folder;
    QTemporaryDir data;
    std::unique_ptr<frmVideoPoker> table;
    advisor::AdvisorLink* link = nullptr; // on the table, as the start-up puts it

    AdvisorFixture();
    ~AdvisorFixture();

    // A new table, as at a restart of the program (the folders stay).
    void Restart();
    advisor::AdvisorWindow* OpenAdvisor();
    advisor::AdvisorWindow* Advisor() const { return link->Advisor(); }

    void Deck(std::initializer_list<int> cards);
    // New with the start credit 50 and a bet: mode 3.
    void StartHand(int bet = 1);
    // From mode 3: deals, then holds the positions given (1..5).
    void Deal(std::initializer_list<int> dealt, std::initializer_list<int> hold = {});
    void Draw(std::initializer_list<int> replacements = {});
    // A new hand at bet: the flush of hearts 2, 5, 7, 9, J dealt, held and won.
    void WinFlush(int bet = 1);
};
