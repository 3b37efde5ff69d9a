#include "advisor/AdvisorLink.h"

#include "advisor/AdvisorTexts.h"
#include "advisor/AdvisorWindow.h"
#include "controls/mdlControls.h"
#include "platform/Platform.h"
#include "records/mdlPreferences.h"
#include "resources/mdlPictures.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>

namespace advisor {

AdvisorLink::AdvisorLink(QWidget* table, const std::array<QWidget*, 5>& cards,
                         std::function<TableSnapshot()> snapshot,
                         std::function<void(TableObserver*)> attach)
    : clsLinkLabel(table), m_table(table), m_cards(cards), m_snapshot(std::move(snapshot)),
      m_attach(std::move(attach)) {
    setFont(WindowFont(11, true, true));
    // Right-aligned with the commands, a little wider for the longer names.
    setGeometry(584, 196, 69, 13);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColours(this, Qt::white);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &clsLinkLabel::clicked, this, &AdvisorLink::Toggle);
    table->installEventFilter(this);
}

AdvisorLink::~AdvisorLink() {
    // The link goes with the table: the Advisor has no table left to detach from.
    m_attach = nullptr;
    // The game ends: whether the Advisor is open is kept for the next start,
    // written only when it changed.
    const bool open = m_advisor;
    if (open != AdvisorWasOpen) {
        AdvisorWasOpen = open;
        platform::Platform::Current().WriteSettings({StoredSetting(
            SettingAdvisorWasOpen, open ? QStringLiteral("1") : QStringLiteral("0"))});
    }
    if (m_advisor) disconnect(m_advisor, nullptr, this, nullptr);
    delete m_advisor.data();
}

void AdvisorLink::SetCaptions() {
    LoadAdvisorTexts(m_snapshot().LanguageFile);
    setText(AdvisorText("Advisor"));
    ShowLinkTexts(m_advisor);
    setCursor(HandCursor());
    if (m_advisor) m_advisor->SetCaptions();
}

void AdvisorLink::ShowLinkTexts(bool open) {
    const char* key = open ? "Close Advisor" : "Open Advisor";
    // Qt takes a tooltip that looks like markup for markup: the text of the
    // language file goes in escaped, so it shows as written.
    setToolTip(Qt::convertFromPlainText(AdvisorText(key), Qt::WhiteSpaceNoWrap));
    setAccessibleName(AdvisorText(key));
}

void AdvisorLink::Toggle() {
    if (m_advisor) {
        m_advisor->close();
        return;
    }
    m_advisor = new AdvisorWindow(m_table, m_cards, [this](TableObserver* observer) {
        if (m_attach) m_attach(observer);
    });
    connect(m_advisor, &QObject::destroyed, this, [this] { ShowLinkTexts(false); });
    m_advisor->InitForm(m_snapshot());
    m_advisor->show();
    ShowLinkTexts(true);
    // The table keeps the keys.
    m_table->activateWindow();
}

void AdvisorLink::PrepareAhead() {
    m_prepareAtPaint = AdvisorWasOpen;
}

bool AdvisorLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::Paint && m_prepareAtPaint) {
        m_prepareAtPaint = false;
        // After the paint has reached the screen, in the loop's idle time.
        QTimer::singleShot(0, this, [this] {
            if (m_advisor) return;
            AdvisorWindow ahead(m_table, m_cards);
            ahead.Rehearse(m_snapshot());
        });
    }
    if (watched != m_table || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F2) {
        Toggle();
        return true;
    }
    // The Advisor's own keys reach it from the table too.
    return m_advisor && m_advisor->HandleKey(key);
}

AdvisorWindow* AdvisorLink::Advisor() const {
    return m_advisor.data();
}

} // namespace advisor
