/*
 * Drives a real table form through its click handlers, with cards queued ahead in the scripted
 * draws.
 */
#include "table_fixture.h"

#include "platform/Platform.h"
#include "tests/support/ProgramState.h"

TableFixture::TableFixture() {
    ResetProgramState(folder.path());
    LoadPreferences();
    table = std::make_unique<frmVideoPoker>();
    table->InitForm();
    // Drops what start-up recorded, so tests count just their own dialogs and sounds.
    os.platform.ClearRecords();
}

TableFixture::~TableFixture() {
    // The table goes first, while the state it uses is still set up.
    table.reset();
    ResetProgramState();
}

void TableFixture::Deck(std::initializer_list<int> cards) {
    for (int n : cards)
        Rng().scripted.push_back(ValueForCard(n));
}

void TableFixture::StartHand() {
    table->lblNew_Click();
    table->imgBet_MouseDown(1);
}

void TableFixture::PlayHand(std::initializer_list<int> dealt, std::initializer_list<int> hold,
                            std::initializer_list<int> replacements) {
    Deck(dealt);
    table->imgDeal_MouseDown(1);
    // Positions count from 1, the handler's index from 0.
    for (int p : hold)
        table->imgCard_MouseDown(p - 1, 1);
    Deck(replacements);
    table->imgDeal_MouseDown(1);
}
