#pragma once
// The game table: a borderless window of fixed size, a state machine of
// eight modes. Its procedures are split by concern over several files:
// frmVideoPoker.cpp (layout, InitForm), _modes (SetGameMode, RefreshControls),
// _drawing (cards, markers, counters, levels), _hand (New, bet, deal, hold,
// ScoreHand), _gamble (raise, guesses, take), _window (keys, moving, closing,
// commands) and _files (Save and Open).

#include "rules/Currency.h"
#include "rules/GameModes.h"
#include "rules/TableObserver.h"
#include "rules/mdlHands.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class clsPicture;
class clsLinkLabel;

class frmVideoPoker : public QWidget {
    Q_OBJECT
  public:
    explicit frmVideoPoker(QWidget* parent = nullptr);
    ~frmVideoPoker() override;

    int16_t GameMode = ModeInsertCoin;
    bool Busy = false;

    void InitForm();
    // The bitmaps InitForm and mode 0 show (with the current theme), for
    // drawing them ahead of the window.
    static QList<int> StartPictures();
    void SetGameMode(int16_t mode);
    void RefreshControls();

    // Drawing routines.
    void ShowHoldMarkers(bool reset);
    void DealCards(int16_t first, int16_t last);
    void ShowCardBacks(int16_t first, int16_t last);
    void ClearCards(int16_t first, int16_t last);
    void UpdateCreditLabels();
    void ShowHandCaptions();
    void ShowCreditLevel();
    // The dealer after a right guess or a winning draw: beaming at the top level.
    void ShowDealerWinMood();

    // The hand cycle. Buttons: 1 left, 2 right.
    void lblNew_Click();
    void imgBet_MouseDown(int button);
    void imgDeal_MouseDown(int button);
    void imgCard_MouseDown(int index, int button);
    void ScoreHand();

    // The gamble.
    void imgRaise_MouseDown(int button);
    void imgHigh_MouseDown(int button);
    void imgLow_MouseDown(int button);
    void imgTake_MouseDown(int button);
    void ResolveGamble(int16_t guess);
    void TakeWinnings(bool animate);

    // Commands and window.
    void lblOpen_Click();
    void lblSave_Click();
    void lblOptions_Click();
    void lblHelp_Click();
    void lblScores_Click();
    void lblAbout_Click();
    void lblQuit_Click();
    void lblMinimizeWindows_Click();
    // Looks a key up in the key map and calls its handler; false when the key is not in it.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Saved games.
    void SaveGameFile(const QString& path);
    void LoadGameFile(const QString& path);

    // Controls, with the names of the layout.
    clsLinkLabel *lblMinimizeWindows = nullptr, *lblCloseWindows = nullptr;
    QLabel *lblInfoCredit = nullptr, *lblCredit = nullptr, *lblInfoHand = nullptr,
           *lblHand = nullptr, *lblInfoBet = nullptr, *lblBet = nullptr;
    // Row r of the pay table shows PayRows[r].
    std::array<QLabel*, PayRowCount> lblValidHand{};
    std::array<QLabel*, PayRowCount> lblHandCredit{};
    clsPicture* imgShowHand = nullptr;
    clsPicture* imgTitle = nullptr;
    std::array<clsPicture*, 6> imgLevel{};
    clsPicture* imgCharacter = nullptr;
    clsPicture* imgCurrentLevel = nullptr;
    clsLinkLabel *lblNew = nullptr, *lblOpen = nullptr, *lblSave = nullptr, *lblOptions = nullptr,
                 *lblHelp = nullptr, *lblScores = nullptr, *lblAbout = nullptr, *lblQuit = nullptr;
    QLabel* lblInfo = nullptr;
    std::array<clsPicture*, 5> imgCard{};
    std::array<clsPicture*, 5> imgHold{};
    clsPicture *imgHigh = nullptr, *imgLow = nullptr, *imgRaise = nullptr, *imgTake = nullptr,
               *imgBet = nullptr, *imgDeal = nullptr;
    // The observer beside the table, told of each event with a snapshot;
    // null for none (rules/TableObserver.h).
    TableObserver* Observer = nullptr;
    // What the table shows now, as an observer sees it.
    TableSnapshot Snapshot() const;

    // The threshold of the level whose large picture shows (0 when none).
    Currency ShownLevelThreshold;
    // True while a close request waits for the running action to end.
    bool ClosePending = false;

  Q_SIGNALS:
    // InitForm has set the table's captions (at the start, after the
    // options): controls the start-up adds to the table read theirs too.
    void CaptionsSet();

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent*) override;

  private:
    friend class BusyScope;
    void CreateControls();
    void SetInfo(const QString& text);
    void SetForeColour(QLabel* label, const QColor& colour);
    void PlaceRightAligned(QLabel* label, int rightEdge);
    void ResetPayTableColours();
    void Flash(QLabel* first, QLabel* second);
    void EndGame(const QString& outcome);
    void UpdateAccessibleStates();
    void BusyEnded();
    void RunOpenCommand();
    void RunSaveCommand();
    // Runs a step of a hand or a gamble; an overflow of the money arithmetic
    // is told to the player and leaves bet, credit and win as they were.
    void RunMoneyStep(const std::function<void()>& step);

    QPixmap m_background;
    // A manual move when the window system offers no system move.
    bool m_dragging = false;
    QPoint m_dragOffset;
    // Set once the player confirmed the close; the next close event passes.
    bool m_closeConfirmed = false;
};

// Sets the table's Busy flag for its life; a close request that came in
// meanwhile runs when the outermost scope ends.
class BusyScope {
  public:
    explicit BusyScope(frmVideoPoker& table) : m_table(table), m_outer(!table.Busy) {
        table.Busy = true;
    }
    ~BusyScope() {
        if (!m_outer) return;
        m_table.Busy = false;
        m_table.BusyEnded();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    frmVideoPoker& m_table;
    bool m_outer;
};
