// The eight modes: their entry actions and the buttons each one allows.
#include "table/frmVideoPoker.h"

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"
#include "rules/mdlMoney.h"

#include <QLabel>

namespace {

// What each mode enables. Unchanged: mode 1 leaves every control as it was.
enum class On : char { Off, On, Unchanged, WhileRaiseLeft };

// ModeTable fills these fields by position, so reordering them, or adding one in the middle,
// silently moves permissions to other buttons unless each row changes too.
struct ModeControls {
    On save, bet, deal, raise, take, high, low;
};

constexpr On o = On::Off, I = On::On, U = On::Unchanged;
// Indexed by the mode number, so the rows must stay in mode order. In mode 6, for instance, take
// is on and raise depends on RaiseAllowed; in mode 7 only high and low are on.
constexpr std::array<ModeControls, 8> ModeTable = {{
    /* 0 */ {o, o, o, o, o, o, o},
    /* 1 */ {U, U, U, U, U, U, U},
    /* 2 */ {I, I, I, o, o, o, o},
    /* 3 */ {o, I, I, o, o, o, o},
    /* 4 */ {o, o, I, o, o, o, o},
    /* 5 */ {o, o, I, o, o, o, o},
    /* 6 */ {o, o, o, On::WhileRaiseLeft, I, o, o},
    /* 7 */ {o, o, o, o, o, I, I},
}};

} // namespace

// Runs the entry actions first and stores the mode last, so whatever runs inside the switch,
// pauses included, still sees the old GameMode. An unknown mode returns early and changes nothing.
void frmVideoPoker::SetGameMode(int16_t mode) {
    const int16_t oldMode = GameMode;
    switch (mode) {
    case ModeInsertCoin:
        Bet = 0;
        Credit = Currency();
        BestCredit = Currency();
        ShowCardBacks(1, 5);
        ShowHoldMarkers(true);
        UpdatePayouts();
        UpdateCreditLabels();
        for (clsPicture* level : imgLevel)
            level->Clear();
        imgCurrentLevel->Clear();
        imgCharacter->Clear();
        imgShowHand->hide();
        // Chosen by the clock at the moment of entry: seconds 0 to 54 show the coin title, 55 to
        // 59 the jackpot one.
        imgTitle->SetPicture(platform::Platform::Current().Now().time().second() < 55
                                 ? TitleInsertCoin
                                 : TitleJackpot);
        SetInfo(Txt("MESSAGES", "Insert Coin"));
        break;
    case ModeBuyIn:
        // A preset credit skips the question. Neither path redraws the counters here; entering
        // mode 2 does.
        if (StartCredit != 0) {
            Credit = Currency::FromUnits(StartCredit);
        } else {
            const QString answer = platform::Platform::Current().InputBox(
                this, Txt("DIALOGS", "Define Start Credit"), AppTitle, QStringLiteral("100"));
            BestCredit = Currency();
            Credit = BuyInCredit(answer);
        }
        imgTitle->Clear();
        SetInfo(QString());
        break;
    case ModePlaceBet:
        UpdateCreditLabels();
        break;
    case ModeBetPlaced:
        // A further bet enters mode 3 from mode 3: the deck and the card backs are then left
        // alone, and only the steps below repeat.
        if (oldMode != ModeBetPlaced) {
            ShowCreditLevel();
            ShowCardBacks(1, 5);
            ShowHoldMarkers(true);
            ResetDeck();
        }
        PlaySoundFX(SoundBetPlaced, 1, 50);
        RaiseCount = 0;
        UpdatePayouts();
        UpdateCreditLabels();
        break;
    case ModeHold:
        break;
    case ModeDraw:
        PlaySoundFX(SoundDrawBegins, 1, 200);
        break;
    case ModeWin:
        UpdateCreditLabels();
        break;
    case ModeGuess:
        SetInfo(RaiseMode == 0 ? Txt("MESSAGES", "Hi or Low") : Txt("MESSAGES", "Red or Black"));
        // Counted before the guess is made, so while mode 7 lasts RaiseCount includes the pending
        // guess; Snapshot passes guessPending along with it for that reason.
        ++RaiseCount;
        PlaySoundFX(SoundGambleStep, 1, 200);
        if (RaiseCount == 1) {
            ClearCards(1, 5);
            ShowHoldMarkers(true);
            platform::Platform::Current().Pause(50);
            ShowCardBacks(1, 2);
            DealCards(1, 1); // GameMode is still 6: the quick pacing
        } else {
            ShowCardBacks(RaiseCount, RaiseCount);
        }
        break;
    default:
        return;
    }
    GameMode = mode;
    // Must follow the assignment, as the buttons and the observer's snapshot are both derived from
    // GameMode.
    RefreshControls();
}

// Works from the current state alone, so it can be called again without a mode change. Enabling
// comes first because the pictures are picked from isEnabled().
void frmVideoPoker::RefreshControls() {
    // A mode outside the table leaves the enabled states as they are; the pictures are still
    // brought up to date.
    if (GameMode >= 0 && GameMode < static_cast<int>(ModeTable.size())) {
        const ModeControls& m = ModeTable[GameMode];
        auto apply = [](QWidget* w, On on) {
            switch (on) {
            case On::Off:
                w->setEnabled(false);
                break;
            case On::On:
                w->setEnabled(true);
                break;
            case On::WhileRaiseLeft:
                w->setEnabled(RaiseAllowed(RaiseCount, MaxRaise));
                break;
            case On::Unchanged:
                break;
            }
        };
        apply(lblSave, m.save);
        apply(imgBet, m.bet);
        apply(imgDeal, m.deal);
        apply(imgRaise, m.raise);
        apply(imgTake, m.take);
        apply(imgHigh, m.high);
        apply(imgLow, m.low);
    }
    auto picture = [](clsPicture* button, int enabledNumber) {
        // Each button's disabled picture must be numbered directly after its enabled one.
        const int number = button->isEnabled() ? enabledNumber : enabledNumber + 1;
        if (button->Picture() != number) button->SetPicture(number);
    };
    picture(imgBet, PictureBetButton);
    picture(imgDeal, PictureDealButton);
    picture(imgRaise, PictureRaiseButton);
    picture(imgTake, PictureTakeButton);
    // The same two controls serve both kinds of guess; only their pictures change with RaiseMode.
    picture(imgHigh, RaiseMode == 0 ? PictureHigherButton : PictureRedButton);
    picture(imgLow, RaiseMode == 0 ? PictureLowerButton : PictureBlackButton);
    UpdateAccessibleStates();
    // Told on every refresh, even when the mode is the same as before.
    if (Observer) Observer->ModeEntered(Snapshot());
}

TableSnapshot frmVideoPoker::Snapshot() const {
    TableSnapshot s;
    s.Mode = GameMode;
    for (int p = 0; p < 5; ++p) {
        s.Cards[p] = Hand[p].Number;
        // Bit p stands for index p: holding the first and third cards gives 1 + 4 = 5.
        if (Held[p] == 1) s.HeldMask |= 1u << p;
    }
    s.Bet = Bet;
    s.Win = HandWin;
    s.RaiseCount = RaiseCount;
    // Deck counts from 1 and the bits from 0, so card 52 lands in bit 51. The shift needs the
    // 64-bit operand, since an int is too narrow for it.
    for (int n = 1; n <= 52; ++n)
        if (Deck[n].Dealt) s.SeenCards |= uint64_t(1) << (n - 1);
    const bool guessPending = GameMode == ModeGuess;
    // The position counts from 1, and 0 means there is no previous card; PreviousCard then keeps
    // its initial value.
    if (const int previous = PreviousGamblePosition(RaiseCount, guessPending))
        s.PreviousCard = Hand[previous - 1].Number;
    s.GuessesLeft = GuessesLeft(RaiseCount, MaxRaise, guessPending);
    s.RaiseMode = RaiseMode;
    s.MaxRaise = MaxRaise;
    s.LanguageFile = LanguageFile;
    s.Theme = Theme;
    return s;
}
