#pragma once
// A game table on the scripted platform, with a known deck and a program
// folder of its own.

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/ScriptedPlatform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"
#include "table/frmVideoPoker.h"
#include "tests/support/CardNumbers.h"

#include <QLabel>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <vector>

struct TableFixture {
    platform::ScopedScriptedPlatform os;
    QTemporaryDir folder;
    std::unique_ptr<frmVideoPoker> table;

    // The settings' defaults (start credit 50, max bet 20, max raise 5, wave
    // sounds, theme 101), then the table in mode 0 with no records.
    TableFixture();
    ~TableFixture();

    // The next cards DrawCard will pick, in order.
    void Deck(std::initializer_list<int> cards);
    // New with the start credit, then a bet of 1: mode 3.
    void StartHand();
    // From mode 3: deals cards, holds the positions given (1..5), draws replacements.
    void PlayHand(std::initializer_list<int> dealt, std::initializer_list<int> hold,
                  std::initializer_list<int> replacements);

    QString Info() const { return table->lblInfo->text(); }
    std::vector<int> Sounds() const { return os.platform.SoundNumbers(); }
};
