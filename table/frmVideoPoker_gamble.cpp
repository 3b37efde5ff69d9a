// The double-up gamble: raise, the two guesses, take.
#include "table/frmVideoPoker.h"

#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "rules/mdlMoney.h"

#include <QLabel>

using platform::Platform;

void frmVideoPoker::imgRaise_MouseDown(int) {
    // Handlers process events while they run (TakeWinnings calls DoEvents), so a second click can
    // arrive in the middle of one; Busy turns it away.
    if (!imgRaise->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this] {
        imgCharacter->SetPicture(DealerCalm);
        SetGameMode(ModeGuess);
    });
}

void frmVideoPoker::imgHigh_MouseDown(int) {
    if (!imgHigh->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this] { ResolveGamble(1); });
}

void frmVideoPoker::imgLow_MouseDown(int) {
    if (!imgLow->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this] { ResolveGamble(0); });
}

// Deals the guessed card, compares it with the one before it and settles the win; guess is 1 from
// imgHigh and 0 from imgLow. The stake left Credit when the bet was placed, so a loss only clears
// HandWin.
void frmVideoPoker::ResolveGamble(int16_t guess) {
    const int position = GuessPosition(RaiseCount);
    if (!position) return; // no gamble card to decide
    // Kept because the next raise counts on from here: after a guess at position 2,
    // SetGameMode(ModeGuess) moves to 3. At position 2, newCard is Hand[1] and previous is
    // Hand[0], so a smaller position would read before the array.
    RaiseCount = int16_t(position);
    DealCards(RaiseCount, RaiseCount);
    // Told before anything is settled, so the snapshot still holds the old win and ModeGuess.
    if (Observer) Observer->GuessDealt(Snapshot(), guess);
    const Card& newCard = Hand[RaiseCount - 1];
    const Card& previous = Hand[RaiseCount - 2];

    // Settings never hold another mode (the loader falls back to 0); should
    // one get here, the card stays and nothing is decided.
    const auto verdict = JudgeGuess(GambleMode(RaiseMode), GambleGuess(guess), previous, newCard);
    if (!verdict) return;
    static const char* const OutcomeKeys[] = {"Higher", "Lower", "Red", "Black"};
    const QString outcome = Txt("MESSAGES", OutcomeKeys[static_cast<int>(verdict->outcome)]);

    QString text;
    if (verdict->right) {
        HandWin = DoubledWin(HandWin);
        ShowDealerWinMood();
        text = outcome + QStringLiteral(" $ ") + HandWin.Format() + QStringLiteral(" $!");
        SetGameMode(ModeWin);
    } else {
        HandWin = Currency();
        if (!HasStake(Credit)) {
            EndGame(outcome + QLatin1Char(' ') + Txt("MESSAGES", "You Lose"));
            // EndGame has shown its own message and entered ModeInsertCoin; going on would
            // overwrite both.
            return;
        }
        imgCharacter->SetPicture(DealerShrug);
        text = outcome + QLatin1Char(' ') + Txt("MESSAGES", "You Lose") + QLatin1Char(' ') +
               Txt("MESSAGES", "Place Bet");
        SetGameMode(ModePlaceBet);
    }
    SetInfo(text);
    if (HandWin.IsZero()) return;
    Flash(lblInfoHand, lblHand);
    // Entering ModeWin has already set the button from RaiseCount, so its state tells whether
    // another raise is left.
    SetInfo(imgRaise->isEnabled() ? Txt("MESSAGES", "Raise or Take") : Txt("MESSAGES", "Take"));
}

void frmVideoPoker::imgTake_MouseDown(int button) {
    if (!imgTake->isEnabled() || Busy) return;
    BusyScope busy(*this);
    RunMoneyStep([this, button] {
        SetInfo(Txt("MESSAGES", "You Win").toUpper());
        TakeWinnings(button == 1);
        ShowCreditLevel();
        SetGameMode(ModePlaceBet);
        if (Credit > BestCredit) BestCredit = Credit;
        SetInfo(Txt("MESSAGES", "Place Bet"));
    });
}

void frmVideoPoker::TakeWinnings(bool animate) {
    auto& os = Platform::Current();
    // The sum first: should it overflow, nothing has moved yet.
    const Currency total = Credit + HandWin;
    if (!animate) {
        Credit = total;
        HandWin = Currency();
        UpdateCreditLabels();
        return;
    }
    const QColor colours[4] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 255, 255),
                               QColor(255, 255, 255)};
    QLabel* const labels[5] = {lblCredit, lblHand, lblInfo, lblInfoCredit, lblInfoHand};
    int c = 0;
    while (!HandWin.IsZero()) {
        // A close request would otherwise wait for the whole count, minutes
        // for a doubled top win: the rest goes in at once, then it is asked.
        if (ClosePending) {
            // Each step takes from HandWin what it adds to Credit, so the two still sum to total:
            // from 40 + 14 = 54 with 6 moved, 46 + 8 is 54 and the jump loses nothing.
            Credit = total;
            HandWin = Currency();
            UpdateCreditLabels();
            break;
        }
        if (c == 4) c = 0;
        ++c;
        for (QLabel* l : labels)
            SetForeColour(l, colours[c - 1]);
        // The loop stops only at exactly zero, so the step must be above zero and no larger than
        // the win left.
        const Currency step = TransferStep(HandWin);
        HandWin -= step;
        Credit += step;
        UpdateCreditLabels();
        PlaySoundFX(SoundCreditCount, 1, 5);
        // Lets a close request in, which closeEvent turns into ClosePending for the next round.
        os.DoEvents();
        os.Pause(50);
    }
    for (QLabel* l : labels)
        SetForeColour(l, colours[3]);
}
