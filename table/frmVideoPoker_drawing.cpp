// Cards, hold markers, counters, pay-table captions and the credit levels.
#include "table/frmVideoPoker.h"

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "rules/mdlMoney.h"

#include <QLabel>

namespace {

// A counter in the face of its caption, made smaller only as far as the count
// needs to stay clear of the next caption (a credit of thirteen digits does),
// down to a size that can still be read, and set on the caption's baseline.
void SetCounterText(QLabel* counter, const QString& text, const QLabel* caption,
                    const QLabel* next) {
    // The room runs from the counter to the next caption, less the gap: for the credit 392 - 316 -
    // 4 = 72 pixels.
    constexpr int Gap = 4, SmallestPixels = 7;
    const int room = next->x() - counter->x() - Gap;
    QFont face = caption->font();
    // Starts from the caption's size on each call, so a counter that shrank grows back once its
    // number is short again. This relies on a font set in pixels: QFont reports -1 for one set in
    // points, and the loop would not run. At the smallest size the text stays even if it is too
    // wide.
    while (face.pixelSize() > SmallestPixels && QFontMetrics(face).horizontalAdvance(text) > room)
        face.setPixelSize(face.pixelSize() - 1);
    counter->setFont(face);
    SetFittedText(counter, text);
    // A smaller face has a smaller ascent, so the label moves down by the difference: with ascents
    // of 12 and 9 and the caption at y 32, the counter goes to y 35.
    counter->move(counter->x(), caption->y() + QFontMetrics(caption->font()).ascent() -
                                    QFontMetrics(face).ascent());
}

} // namespace

// A reset changes the shared Held flags, not just the pictures. That matters before a fresh deal,
// since DealCards passes over every position whose flag is set.
void frmVideoPoker::ShowHoldMarkers(bool reset) {
    for (int p = 0; p < 5; ++p) {
        if (reset) Held[p] = 0;
        imgHold[p]->SetPicture(Held[p] == 1 ? HeldPicture : NotHeldPicture);
    }
    UpdateAccessibleStates();
}

// Positions count from 1 and include last, while Held, Hand and imgCard count from 0. Only
// positions not held get a card: with flags 1, 0, 0, 1, 0 and the range 1 to 5, cards go to
// positions 2, 3 and 5. When drawing, all of these first turn to their backs, then the new cards
// follow one by one.
void frmVideoPoker::DealCards(int16_t first, int16_t last) {
    auto& os = platform::Platform::Current();
    // Read once, so both passes and the pace follow the mode at the start, whatever runs during
    // DoEvents.
    const bool drawing = GameMode == ModeDraw;
    if (drawing) {
        bool firstBack = true;
        for (int p = first; p <= last; ++p) {
            if (Held[p - 1] != 0) continue;
            ShowCardBacks(static_cast<int16_t>(p), static_cast<int16_t>(p));
            PlaySoundFX(firstBack ? SoundFirstCardBack : SoundNext, 1, 5);
            firstBack = false;
            os.DoEvents();
            os.Pause(200);
        }
    }
    for (int p = first; p <= last; ++p) {
        if (Held[p - 1] != 0) continue;
        // The number DrawCard returns serves both as the index into Deck and as the number of the
        // card's picture.
        const int16_t n = DrawCard();
        // The hand is filled in before the picture changes and events run, so a handler called
        // meanwhile finds the card that is shown.
        Card& slot = Hand[p - 1];
        slot.Color = Deck[n].Color;
        slot.Value = Deck[n].Value;
        slot.Suit = Deck[n].Suit;
        slot.Number = Deck[n].Number;
        slot.Face = Deck[n].Face;
        imgCard[p - 1]->SetPicture(n);
        PlaySoundFX(SoundNext, drawing ? 1 : 2, 5);
        os.DoEvents();
        os.Pause(drawing ? 200 : 50);
    }
    UpdateAccessibleStates();
}

// Changes the pictures only; Hand and Held keep their contents. Positions count from 1, as in
// DealCards.
void frmVideoPoker::ShowCardBacks(int16_t first, int16_t last) {
    for (int p = first; p <= last; ++p) {
        imgCard[p - 1]->SetPicture(CardBackPicture);
        platform::Platform::Current().DoEvents();
    }
}

// Running events after each pause makes the cards vanish one after another instead of all
// together. Hand is left alone.
void frmVideoPoker::ClearCards(int16_t first, int16_t last) {
    for (int p = first; p <= last; ++p) {
        imgCard[p - 1]->Clear();
        platform::Platform::Current().Pause(50);
        platform::Platform::Current().DoEvents();
    }
}

// Shows the shared amounts as they stand and calculates none, so UpdatePayouts has to run first
// when the bet changed. PayRows translates a row into its index in Payout, as the two orders need
// not agree.
void frmVideoPoker::UpdateCreditLabels() {
    for (int r = 0; r < PayRowCount; ++r) {
        lblHandCredit[r]->setText(Currency::FromUnits(Payout[PayRows[r].category]).Format());
        PlaceRightAligned(lblHandCredit[r], 224);
    }
    SetCounterText(lblCredit, Credit.Format(), lblInfoCredit, lblInfoHand);
    SetCounterText(lblHand, HandWin.Format(), lblInfoHand, lblInfoBet);
    lblBet->setText(Currency::FromUnits(Bet).Format());
    PlaceRightAligned(lblBet, 577);
}

// Run again by InitForm, so a change of language reaches the table. The menu labels keep their
// fixed width; the pay-table labels are fitted to the length of their text.
void frmVideoPoker::ShowHandCaptions() {
    lblNew->setText(Txt("MENU", "New"));
    lblOpen->setText(Txt("MENU", "Open"));
    lblSave->setText(Txt("MENU", "Save"));
    lblOptions->setText(Txt("MENU", "Options"));
    lblHelp->setText(Txt("MENU", "Help"));
    lblScores->setText(Txt("MENU", "Scores"));
    lblAbout->setText(Txt("MENU", "About"));
    lblQuit->setText(Txt("MENU", "Quit"));
    for (int r = 0; r < PayRowCount; ++r) {
        lblValidHand[r]->setText(Txt("SCORE TABLE", PayRows[r].key));
        lblValidHand[r]->adjustSize();
    }
}

void frmVideoPoker::ShowCreditLevel() {
    // The index also goes into imgLevel, so there must be no more than six thresholds. A picture
    // already showing is not set again.
    for (size_t k = 0; k < CreditLevelThresholds.size(); ++k) {
        if (Credit < CreditLevelThresholds[k])
            imgLevel[k]->Clear();
        else if (imgLevel[k]->Picture() == 0)
            imgLevel[k]->SetPicture(SmallLevelPicture(static_cast<int>(k)));
    }
    const std::optional<int> level = LevelForCredit(Credit);
    if (!level) return; // between two ranges or below 0: left as it is
    // Has to be handled before the level is used as an index below.
    if (*level == NoLevel) {
        imgCurrentLevel->Clear();
        ShownLevelThreshold = Currency();
        return;
    }
    const Currency threshold = CreditLevelThresholds[*level];
    // The same level needs no new picture, unless the picture was cleared while the threshold was
    // still remembered.
    if (ShownLevelThreshold == threshold && imgCurrentLevel->Picture() != 0) return;
    imgCurrentLevel->SetPicture(LargeLevelPicture(*level));
    ShownLevelThreshold = threshold;
}

// Gives each card and its marker the hold state as text. It must follow any change of Held, or the
// text and the picture would disagree.
void frmVideoPoker::UpdateAccessibleStates() {
    for (int p = 0; p < 5; ++p) {
        const QString held = Held[p] == 1 ? tr("held") : tr("not held");
        imgCard[p]->SetAccessibleSuffix(tr("position %1, %2").arg(p + 1).arg(held));
        imgHold[p]->SetAccessibleSuffix(held);
    }
}

// Goes by Credit at the moment of the call; a win still standing in HandWin does not count towards
// the top level.
void frmVideoPoker::ShowDealerWinMood() {
    imgCharacter->SetPicture(IsTopLevelCredit(Credit) ? DealerCelebrate : DealerThumbUp);
}
