#pragma once
// The Advisor: a window beside the table that values every hold of the dealt
// hand, warns before a costly draw when asked to, gives the gamble's chances
// and keeps the session's statistics with their charts. It listens to the
// table through rules/TableObserver.h while it is open, reads only the
// snapshots the table's events carry, and changes nothing the table does, but
// for the warning's held-back draw, which the player switches on.

#include "advisor/Advice.h"
#include "advisor/AdvisorStatistics.h"
#include "advisor/AdvisorStyle.h"
#include "advisor/BackgroundEngine.h"
#include "rules/TableObserver.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace advisor {

class BestHoldMarks;
class GambledReturnJob;

class AdvisorWindow : public QWidget, public TableObserver {
    Q_OBJECT
  public:
    // table: the window the Advisor opens beside, and which gets the keys
    // pressed in it; cards: the five card controls on it, which the Advisor
    // marks with an overlay of its own. attach is called with this window as
    // it opens and with null as it goes, to make it the table's observer
    // (none: the events come by hand, as in a test).
    AdvisorWindow(QWidget* table, const std::array<QWidget*, 5>& cards,
                  std::function<void(TableObserver*)> attach = {});
    ~AdvisorWindow() override;

    // Reads the texts and the statistics; table: what the table shows at the
    // opening, which may be the middle of a hand.
    void InitForm(const TableSnapshot& table);
    // Reads the texts again, from the language of the last snapshot.
    void SetCaptions();
    // Paints the window once off the screen in table's look and language,
    // without the statistics: what a first opening pays once a run (fonts,
    // glyphs, the style sheet's machinery) is then paid already. For a
    // window that is never shown.
    void Rehearse(const TableSnapshot& table);

    void ModeEntered(const TableSnapshot& table) override;
    void HandScored(const TableSnapshot& table) override;
    void HoldsChanged(const TableSnapshot& table) override;
    void GuessDealt(const TableSnapshot& table, int16_t guess) override;
    bool DrawAllowed(const TableSnapshot& table) override;

    const AdvisorStatistics& Statistics() const { return m_stats; }
    // The gamble's advice shown now (valid while HasGamble).
    bool HasGamble() const { return m_hasGamble; }
    const GambleAdvice& Gamble() const { return m_gamble; }
    // The held mask a warning holds the draw for; -1 when none.
    int WarnedMask() const { return m_warnedMask; }
    // A deal waits for its analysis: the table shows it first, and the
    // Advisor values it once the table has painted (or anything reads it).
    bool AnalysisPending() const { return m_pendingDeal.has_value(); }
    bool StatisticsPending() const { return m_statisticsPending; }

    QLabel* lblWindowTitle = nullptr;
    QTabWidget* tabPages = nullptr;
    // Hand page.
    QLabel* lblHandInfo = nullptr;
    QTreeWidget* lstHolds = nullptr;
    QLabel* lblYourHold = nullptr;
    // After the draw, until the next deal: the last hand's hold against the best.
    QLabel* lblVerdict = nullptr;
    QCheckBox* chkWarn = nullptr;
    // The table's setting HoldWithDigitKeys, kept in the settings store.
    QCheckBox* chkDigitKeys = nullptr;
    QLabel* lblWarning = nullptr;
    // Gamble page.
    QLabel* lblSeen = nullptr;
    QLabel* lblNextGuess = nullptr;
    QLabel *lblHigh = nullptr, *lblLow = nullptr;
    QProgressBar *barHigh = nullptr, *barLow = nullptr;
    QLabel* lblAdvice = nullptr;
    QLabel* lblGambleValue = nullptr;
    // Statistics page.
    QTreeWidget* lstStatistics = nullptr;
    QTreeWidget* lstHands = nullptr;
    QPushButton* cmdReset = nullptr;
    // Charts page: the two charts, made by the charts plugin when the page
    // first shows, or in their place the line that they are not available.
    QWidget* chtReturn = nullptr;
    QWidget* chtHands = nullptr;
    QLabel* lblNoCharts = nullptr;
    // History page: the mistake log, newest first; a row's 32 holds below it.
    QCheckBox* chkMistakesOnly = nullptr;
    QTreeWidget* lstHistory = nullptr;
    QTreeWidget* lstHistoryHolds = nullptr;
    // Strategy page: the chart, the line of the deal on the table marked,
    // each line with how often the log met it and played it wrong.
    QTreeWidget* lstChart = nullptr;
    QPushButton* cmdClose = nullptr;
    BestHoldMarks* marks = nullptr;

    // The Advisor's keys, from the table and from the Advisor alike: Ctrl+Tab
    // and Ctrl+Shift+Tab step through the pages, Alt+1 ... Alt+6 pick one,
    // Alt+W switches the warning, F6 moves the focus between the table and
    // the Advisor. True when the key was one of them.
    bool HandleKey(QKeyEvent* e);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Dragged by its own top bar, as the table is by its surface.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The theme's surface round the pages, as the table is drawn on it.
    void paintEvent(QPaintEvent* e) override;
    // Follows the table while it sits beside it.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void CreateControls();
    // The table's colours and surface, of the theme with that base number.
    void ApplyLook(int theme);
    // Values the dealt hand now, or after the table's next paint while the
    // table is on the screen.
    void AnalyseDealSoon(const TableSnapshot& deal);
    // Runs a waiting analysis at once: before anything reads it.
    void FinishAnalysis();
    void AnalyseDeal(const std::array<int16_t, 5>& cards, int16_t bet);
    // The hand page in its final shape at once, after a new deal's rows.
    void SettleHandPage();
    void ShowHolds();
    void ShowYourHold();
    void ShowVerdict();
    void MarkHeldRow(unsigned held);
    void RecordDraw();
    void RecordGuess(int16_t guess);
    void ShowGamble();
    void ShowStatistics();
    // The statistics lists after the table's next paint while the table is
    // on the screen, at once otherwise; whatever shows them refreshes first.
    void ShowStatisticsSoon();
    void FinishStatistics();
    // The Statistics page shows: the figures of the game with the gamble are wanted.
    void NeedGambledReturns();
    void ShowCharts();
    void ShowHistory();
    void ShowHistoryHolds();
    void ShowStrategy();
    // The 32 holds of a deal into list, best first, the best ones in bold.
    void FillHolds(QTreeWidget* list, const std::array<int16_t, 5>& cards,
                   const strategy::HoldValues& values, int bet);
    // Fills the Charts page the first time; false when the charts are missing.
    bool MakeCharts();
    void SaveSoon();
    // Saves at once; a failure is told once a run.
    void SaveNow();
    void ResetStatistics();
    // Beside the table and clear of it, moving the table if both fit only so.
    void PlaceBesideTable();

    QWidget* m_table;
    std::function<void(TableObserver*)> m_attach;
    // The table as its last event showed it.
    TableSnapshot m_now;
    QWidget* m_chartsPage = nullptr;
    std::array<QWidget*, 5> m_cards;
    BackgroundEngine m_engine;
    std::array<int16_t, 5> m_dealt{};
    int m_dealtBet = 0;
    strategy::HoldValues m_values;
    bool m_hasDeal = false;
    // The deal HandScored told of, still to be analysed.
    struct PendingDeal {
        std::array<int16_t, 5> Cards{};
        int16_t Bet = 0;
    };
    std::optional<PendingDeal> m_pendingDeal;
    // The deal and bet whose holds the hand page's list shows.
    struct ShownHolds {
        std::array<int16_t, 5> Cards{};
        int Bet = 0;
        bool operator==(const ShownHolds&) const = default;
    };
    std::optional<ShownHolds> m_shownHolds;
    // The run after the table's paint is queued.
    bool m_analysisQueued = false;
    // The Statistics page's lists wait for the table's paint after a draw.
    bool m_statisticsPending = false;
    // In case the table has nothing to paint.
    QTimer* m_analysisTimer = nullptr;
    // The hand drawn last, shown until the next deal: the hold and the final hand.
    struct LastDraw {
        unsigned Held = 0;
        int Category = 0;
    };
    std::optional<LastDraw> m_lastDraw;
    GambleAdvice m_gamble;
    bool m_hasGamble = false;
    int m_warnedMask = -1;
    AdvisorStatistics m_stats;
    QString m_statsPath;
    bool m_savePending = false;
    // The game's return with the gamble, once the Statistics page has shown.
    std::unique_ptr<GambledReturnJob> m_gambled;
    // Where the Advisor sits against the table's corner while it follows it.
    std::optional<QPoint> m_besideOffset;
    bool m_dragging = false;
    QPoint m_dragOffset;
    TableLook m_look;
    QPixmap m_ground; // drawn at the first paint in a look
};

} // namespace advisor
