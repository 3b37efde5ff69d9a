// New game, bet, deal, hold, draw and the evaluation of the hand.
#include "table/frmVideoPoker.h"

#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "records/mdlVideoPoker.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"
#include "rules/mdlMoney.h"

#include <QLabel>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Platform;

void frmVideoPoker::lblNew_Click() {
    if (Busy) return;
    if (LockNewGame && !CheckPassword(this)) return;
    if (!Credit.IsZero() &&
        Platform::Current().MessageBox(this, Txt("DIALOGS", "Quit Hand"), AppTitle,
                                       MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    BusyScope busy(*this);
    RunMoneyStep([this] {
        // The order matters: ModeInsertCoin zeroes the amounts and turns the buttons off,
        // ModeBuyIn sets the credit and leaves the buttons alone, so they stay off while it asks,
        // and ModePlaceBet turns bet and deal on.
        SetGameMode(ModeInsertCoin);
        SetGameMode(ModeBuyIn);
        SetGameMode(ModePlaceBet);
    });
}

void frmVideoPoker::imgBet_MouseDown(int) {
    if (!imgBet->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this] {
        // The first press places the opening stake, later ones raise it. Each rule returns the new
        // bet and the remaining credit together, or nothing, in which case both amounts stay as
        // they are.
        if (GameMode == ModePlaceBet) {
            if (const auto stake = PlaceBet(Credit)) {
                Bet = stake->bet;
                Credit = stake->credit;
                SetGameMode(ModeBetPlaced);
            }
        } else if (GameMode == ModeBetPlaced) {
            if (const auto stake = RaiseBet(Credit, Bet, MaxBet)) {
                Bet = stake->bet;
                Credit = stake->credit;
            }
            // Runs even when the bet did not go up: entering the same mode again plays the sound
            // and refreshes the labels, but keeps the deck.
            SetGameMode(ModeBetPlaced);
        }
    });
}

void frmVideoPoker::imgDeal_MouseDown(int) {
    if (!imgDeal->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this] {
        switch (GameMode) {
        case ModePlaceBet: {
            const auto stake = StakeForDeal(Credit, Bet);
            if (!stake) return;
            Bet = stake->bet;
            Credit = stake->credit;
            // Passed through although no bet was pressed: its entry resets the deck and
            // RaiseCount, and without it the new hand would go on from the last one's deck.
            SetGameMode(ModeBetPlaced);
            SetGameMode(ModeHold);
            break;
        }
        case ModeBetPlaced:
            SetGameMode(ModeHold);
            break;
        case ModeHold:
            // A refusal leaves ModeHold and the cards alone, so the next press asks again.
            if (Observer && !Observer->DrawAllowed(Snapshot())) return;
            SetGameMode(ModeDraw);
            break;
        default:
            return;
        }
        // The mode is changed before this, because ScoreHand reads it to tell the first five cards
        // from the final hand.
        DealCards(1, 5);
        ScoreHand();
        UpdateCreditLabels();
    });
}

void frmVideoPoker::imgCard_MouseDown(int index, int button) {
    if (Busy || GameMode != ModeHold || index < 0 || index > 4) return;
    if (button == 1) {
        Held[index] = Held[index] == 1 ? 0 : 1;
    } else if (button == 2) {
        // Flips all five: holds on 0 and 2 become holds on 1, 3 and 4, and a second press brings
        // them back.
        for (int p = 0; p < 5; ++p)
            Held[p] = Held[p] == 1 ? 0 : 1;
    } else {
        return;
    }
    ShowHoldMarkers(false);
    if (Observer) Observer->HoldsChanged(Snapshot());
    PlaySoundFX(SoundHoldChange, 1, 50);
}

// Rates the hand according to GameMode. In ModeHold the win is just a preview, since take is off
// and the draw scores again; in ModeDraw it is final and leads to ModeWin, ModePlaceBet or
// EndGame.
void frmVideoPoker::ScoreHand() {
    const int16_t c = EvaluateHand();
    HandWin = Currency::FromUnits(Payout[c]);
    if (Observer) Observer->HandScored(Snapshot());
    const QString name = c != HandNone ? Txt("SCORE TABLE", CategoryKey(c)) : QString();
    QString text;
    if (GameMode == ModeHold) {
        text = c == HandNone
                   ? Txt("MESSAGES", "Hold Cards")
                   : Txt("MESSAGES", "Current Hand") + QLatin1Char(' ') + name + QLatin1Char('!');
        imgCharacter->SetPicture(HandWin.IsZero() ? DealerCalm : DealerPleased);
    } else if (GameMode == ModeDraw) {
        if (c == HandNone && !HasStake(Credit)) {
            EndGame(Txt("MESSAGES", "You Lose"));
            return;
        }
        if (c == HandNone) {
            text = Txt("MESSAGES", "You Lose") + QLatin1Char(' ') + Txt("MESSAGES", "Place Bet");
            imgCharacter->SetPicture(DealerShrug);
            SetGameMode(ModePlaceBet);
        } else {
            text = name.toUpper() + QLatin1Char(' ') + Txt("MESSAGES", "You Win") +
                   QStringLiteral(" $ ") + HandWin.Format() + QStringLiteral(" $!");
            ShowDealerWinMood();
            SetGameMode(ModeWin);
        }
    }
    SetInfo(text);
    ResetPayTableColours();
    if (c == HandNone) {
        imgShowHand->hide();
        return;
    }
    const int row = PayRowOf(c);
    imgShowHand->move(imgShowHand->x(), lblValidHand[row]->y());
    imgShowHand->show();
    Flash(lblValidHand[row], lblHandCredit[row]);
    // After a first deal the mode is still ModeHold, so the text about the current hand stays.
    if (GameMode == ModeWin) SetInfo(Txt("MESSAGES", "Raise or Take"));
}

void frmVideoPoker::RunMoneyStep(const std::function<void()>& step) {
    // Copied before the step runs, so an overflow halfway can put all three back: a Credit cut
    // from 10 to 9 before the throw returns to 10. Exceptions other than std::overflow_error pass
    // through.
    const int16_t bet = Bet;
    const Currency credit = Credit, win = HandWin;
    try {
        step();
    } catch (const std::overflow_error&) {
        Bet = bet;
        Credit = credit;
        HandWin = win;
        UpdateCreditLabels();
        Platform::Current().MessageBox(this, Txt("ERRORS", "Amount Too Large"), AppTitle,
                                       MsgIcon::Error, MsgButtons::OK);
    }
}

// A hand or a gamble lost with no stake left: the best credit goes to the
// top ten and the table waits for a new game.
void frmVideoPoker::EndGame(const QString& outcome) {
    auto& os = Platform::Current();
    imgCharacter->SetPicture(DealerDespair);
    SetInfo(outcome + QLatin1Char(' ') + Txt("MESSAGES", "No Credit"));
    os.DoEvents();
    os.Pause(1000);
    CheckTopTen(this);
    os.DoEvents();
    os.Pause(1000);
    ResetPayTableColours();
    os.DoEvents();
    // Must come after CheckTopTen, because entering ModeInsertCoin clears BestCredit.
    SetGameMode(ModeInsertCoin);
}
