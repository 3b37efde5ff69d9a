/*
 * Builds a table on a scripted platform and plays it through the table's own click handlers, so a
 * test takes the same path as a player. Deck queues the cards for the deals that follow. StartHand
 * must come before Deal, and Deal before Draw, since the same button does both.
 */
#include "advisor_fixture.h"

#include "platform/Platform.h"
#include "program/mdlMain.h"
#include "tests/support/ProgramState.h"

using namespace advisor;

AdvisorFixture::AdvisorFixture() {
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ResetProgramState(folder.path());
    LoadPreferences();
    Restart();
}

AdvisorFixture::~AdvisorFixture() {
    table.reset();
    ResetProgramState();
}

void AdvisorFixture::Restart() {
    // Ends the old table first; the assignment alone would build the new one while the old one
    // still lived.
    table.reset();
    table = std::make_unique<frmVideoPoker>();
    link = AttachAdvisor(*table);
    table->InitForm();
    os.platform.ClearRecords();
}

AdvisorWindow* AdvisorFixture::OpenAdvisor() {
    if (!Advisor()) link->Toggle();
    return Advisor();
}

void AdvisorFixture::Deck(std::initializer_list<int> cards) {
    for (int n : cards)
        Rng().scripted.push_back(ValueForCard(n));
}

void AdvisorFixture::StartHand(int bet) {
    table->lblNew_Click();
    for (int b = 0; b < bet; ++b)
        table->imgBet_MouseDown(1);
}

void AdvisorFixture::Deal(std::initializer_list<int> dealt, std::initializer_list<int> hold) {
    Deck(dealt);
    table->imgDeal_MouseDown(1);
    for (int p : hold)
        table->imgCard_MouseDown(p - 1, 1);
}

void AdvisorFixture::Draw(std::initializer_list<int> replacements) {
    Deck(replacements);
    table->imgDeal_MouseDown(1);
}

void AdvisorFixture::WinFlush(int bet) {
    StartHand(bet);
    Deal({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)}, {1, 2, 3, 4, 5});
    Draw();
}
