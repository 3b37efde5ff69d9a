#include "options/frmOptions.h"

#include "resources/mdlControls.h"

#include "language/frmTranslator.h"
#include "language/mdlLanguage.h"
#include "options/mdlPasswordHash.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "resources/clsLinkLabel.h"
#include "resources/clsPicture.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"
#include "storage/mdlAPI.h"
#include "storage/mdlPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Platform;

namespace {

const QColor Grey(128, 128, 128);
const QColor ShownPageColour(0, 0, 255);
const QColor LanguageLinkColour(0, 0, 128);

// What OK stores for a list left without a selection (a stored value that
// matches no entry): the setting's default, which is always an entry.
constexpr int DefaultStartCredit = 50;
constexpr int DefaultMaxBet = 20;
constexpr int DefaultMaxRaise = 5;
constexpr int DefaultRaiseMode = 0;
constexpr int DefaultMusicMode = 0;
constexpr int DefaultSoundFXMode = 2;
constexpr int DefaultTheme = 101;

struct Entry {
    QString text;
    int value;
};

// Grey over white, from x1 to x2 at y.
void MakeSeparator(QWidget* parent, int x1, int x2, int y) {
    MakeLine(parent, QRect(x1, y, x2 - x1 + 1, 1), Grey);
    MakeLine(parent, QRect(x1, y + 1, x2 - x1 + 1, 1), Qt::white);
}

QLabel* MakeTitle(QWidget* page) {
    return MakeTitleLabel(page, QRect(4, 4, 229, 13));
}

QLabel* MakeLabel(QWidget* page, int x, int y) {
    auto* label = new QLabel(page);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    return label;
}

clsLinkLabel* MakeLink(QWidget* parent, int x, int y) {
    auto* link = new clsLinkLabel(parent);
    link->move(x, y);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    return link;
}

QComboBox* MakeList(QWidget* page, int x, int y, int width) {
    auto* list = new QComboBox(page);
    list->setEditable(false);
    list->setGeometry(x, y, width, 21);
    return list;
}

QLineEdit* MakePasswordBox(QWidget* page, int y) {
    auto* box = new QLineEdit(page);
    box->setGeometry(4, y, 229, 21);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

QCheckBox* MakeCheck(QWidget* page, int y) {
    auto* box = new QCheckBox(page);
    box->setGeometry(4, y, 229, 21);
    return box;
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// Replaces the entries without running the list's click event and leaves it
// without a selection, as a freshly filled drop-down list is.
void FillList(QComboBox* list, const std::vector<Entry>& entries) {
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const Entry& e : entries)
        list->addItem(e.text, e.value);
    list->setCurrentIndex(-1);
    list->blockSignals(blocked);
}

// A position outside the list leaves it without a selection.
void SelectPosition(QComboBox* list, int position) {
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

int SelectedValue(const QComboBox* list, int whenNone) {
    return list->currentIndex() < 0 ? whenNone : list->currentData().toInt();
}

QString Flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The ordinary files of LANGUAGE/STRINGS, lower case, sorted, each once.
QStringList LanguageEntries() {
    const QDir folder(ResolveProgramPath(QStringLiteral("LANGUAGE/STRINGS")));
    QStringList names;
    if (!folder.exists()) return names;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        names << name.toLower();
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace

frmOptions::frmOptions(QWidget* parent, std::function<void()> reinitTable)
    : QDialog(parent), m_reinitTable(std::move(reinitTable)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(357, 309);

    shpBackGround = new QFrame(this);
    shpBackGround->setGeometry(0, 0, 113, 265);
    shpBackGround->setAutoFillBackground(true);
    QPalette bg = shpBackGround->palette();
    bg.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    shpBackGround->setPalette(bg);

    lblGameSettings = MakeLink(this, 16, 20);
    lblLayout = MakeLink(this, 16, 52);
    lblSecurities = MakeLink(this, 16, 84);

    linSeparatorVertical = MakeLine(this, QRect(112, 0, 1, 265), Grey);
    linSeparatorGray = MakeLine(this, QRect(0, 264, 357, 1), Grey);
    linSeparatorWhite = MakeLine(this, QRect(0, 265, 357, 1), Qt::white);

    fraGameSettings = new QWidget(this);
    fraLayout = new QWidget(this);
    fraSecurities = new QWidget(this);
    for (QWidget* page : {fraGameSettings, fraLayout, fraSecurities})
        page->setGeometry(116, 0, 237, 261);

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(200, 276, 73, 25);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setGeometry(276, 276, 73, 25);
    cmdCancel->setAutoDefault(false);

    // Page Game Settings.
    lblTitleGameSettings = MakeTitle(fraGameSettings);
    lblStartCredit = MakeLabel(fraGameSettings, 4, 24);
    cmbStartCredit = MakeList(fraGameSettings, 4, 40, 229);
    lblMaxBet = MakeLabel(fraGameSettings, 4, 68);
    cmbMaxBet = MakeList(fraGameSettings, 4, 84, 105);
    lblMaxRaise = MakeLabel(fraGameSettings, 120, 68);
    cmbMaxRaise = MakeList(fraGameSettings, 120, 84, 113);
    lblRaiseMode = MakeLabel(fraGameSettings, 4, 112);
    cmbRaiseMode = MakeList(fraGameSettings, 4, 128, 229);
    MakeSeparator(fraGameSettings, 4, 230, 160);
    lblMusicMode = MakeLabel(fraGameSettings, 4, 172);
    cmbMusicMode = MakeList(fraGameSettings, 4, 188, 229);
    lblSoundFXMode = MakeLabel(fraGameSettings, 4, 220);
    cmbSoundFXMode = MakeList(fraGameSettings, 4, 236, 229);

    // Page Layout.
    lblTitleLayout = MakeTitle(fraLayout);
    lblLanguage = MakeLink(fraLayout, 4, 24);
    SetColours(lblLanguage, LanguageLinkColour);
    cmbLanguage = MakeList(fraLayout, 4, 40, 229);
    lblTheme = MakeLabel(fraLayout, 4, 68);
    cmbTheme = MakeList(fraLayout, 4, 84, 229);
    picTheme = new clsPicture(fraLayout);
    picTheme->setGeometry(20, 112, 197, 145);
    picTheme->SetBorder(true);
    picTheme->SetTakesMouse(false);

    // Page Securities.
    lblTitleSecurities = MakeTitle(fraSecurities);
    lblPassword = MakeLabel(fraSecurities, 4, 24);
    txtPassword = MakePasswordBox(fraSecurities, 40);
    lblConfirm = MakeLabel(fraSecurities, 4, 68);
    txtConfirm = MakePasswordBox(fraSecurities, 84);
    MakeSeparator(fraSecurities, 4, 232, 116);
    chkApplyPassword = MakeCheck(fraSecurities, 124);
    QFont bold = chkApplyPassword->font();
    bold.setBold(true);
    chkApplyPassword->setFont(bold);
    MakeSeparator(fraSecurities, 4, 232, 152);
    chkStartEnd = MakeCheck(fraSecurities, 164);
    chkNewGame = MakeCheck(fraSecurities, 188);
    chkSaveGame = MakeCheck(fraSecurities, 212);
    chkOther = MakeCheck(fraSecurities, 236);

    connect(lblGameSettings, &clsLinkLabel::clicked, this, [this] { ShowPage(0); });
    connect(lblLayout, &clsLinkLabel::clicked, this, [this] { ShowPage(1); });
    connect(lblSecurities, &clsLinkLabel::clicked, this, [this] { ShowPage(2); });
    connect(lblLanguage, &clsLinkLabel::clicked, this, &frmOptions::lblLanguage_Click);
    connect(cmbMusicMode, &QComboBox::currentIndexChanged, this, &frmOptions::cmbMusicMode_Click);
    connect(cmbTheme, &QComboBox::currentIndexChanged, this, &frmOptions::cmbTheme_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
}

void frmOptions::InitForm() {
    setWindowIcon(LoadIconPicture(101));
    for (QWidget* link : {static_cast<QWidget*>(lblGameSettings), static_cast<QWidget*>(lblLayout),
                          static_cast<QWidget*>(lblSecurities), static_cast<QWidget*>(lblLanguage)})
        link->setCursor(HandCursor());
    ShowPage(0);
    SetCaptions();
    FillControls();
}

void frmOptions::ShowPage(int page) {
    if (page < 0 || page > 2) return;
    m_page = page;
    const std::array<std::pair<QWidget*, clsLinkLabel*>, 3> pages{
        {{fraGameSettings, lblGameSettings},
         {fraLayout, lblLayout},
         {fraSecurities, lblSecurities}}};
    const QColor highlight = palette().color(QPalette::Highlight);
    for (int i = 0; i < 3; ++i) {
        pages[i].first->setVisible(i == page);
        SetColours(pages[i].second, i == page ? ShownPageColour : highlight);
    }
}

void frmOptions::SetCaptions() {
    setWindowTitle(Txt("MENU", "Options"));
    SetCaption(lblGameSettings, Txt("OPTIONS", "Game Settings"));
    SetCaption(lblLayout, Txt("OPTIONS", "Layout"));
    SetCaption(lblSecurities, Txt("OPTIONS", "Securities"));
    cmdOK->setText(Txt("BUTTONS", "OK"));
    cmdCancel->setText(Txt("BUTTONS", "Cancel"));

    lblTitleGameSettings->setText(Txt("OPTIONS", "Game Settings"));
    SetCaption(lblStartCredit, Txt("OPTIONS", "Start Credit"));
    SetCaption(lblMaxBet, Txt("OPTIONS", "Max Bet"));
    SetCaption(lblMaxRaise, Txt("OPTIONS", "Max Raise"));
    SetCaption(lblRaiseMode, Txt("OPTIONS", "Raise Mode"));
    SetCaption(lblMusicMode, Txt("OPTIONS", "Music Mode"));
    SetCaption(lblSoundFXMode, Txt("OPTIONS", "Sound FX Mode"));

    lblTitleLayout->setText(Txt("OPTIONS", "Layout"));
    SetCaption(lblLanguage, Txt("OPTIONS", "Language"));
    SetCaption(lblTheme, Txt("OPTIONS", "Theme"));

    lblTitleSecurities->setText(Txt("OPTIONS", "Securities"));
    SetCaption(lblPassword, Txt("OPTIONS", "Password"));
    SetCaption(lblConfirm, Txt("OPTIONS", "Confirm"));
    chkApplyPassword->setText(Txt("OPTIONS", "Apply Password"));
    chkStartEnd->setText(Txt("OPTIONS", "Start End"));
    chkNewGame->setText(Txt("OPTIONS", "New Game"));
    chkSaveGame->setText(Txt("OPTIONS", "Save Game"));
    chkOther->setText(Txt("OPTIONS", "Other"));
}

void frmOptions::FillControls() {
    FillList(cmbStartCredit, {{Txt("OPTIONS", "User Defined"), 0},
                              {QStringLiteral("10"), 10},
                              {QStringLiteral("50"), 50},
                              {QStringLiteral("100"), 100}});
    if (SelectListItem(cmbStartCredit, QString::number(StartCredit)) == -1)
        cmbStartCredit->setCurrentIndex(0);

    std::vector<Entry> bets;
    for (int n = 1; n <= 20; ++n)
        bets.push_back({QString::number(n), n});
    FillList(cmbMaxBet, bets);
    SelectListItem(cmbMaxBet, QString::number(MaxBet));

    std::vector<Entry> raises;
    for (int n = 1; n <= 5; ++n)
        raises.push_back({QString::number(n), n});
    FillList(cmbMaxRaise, raises);
    SelectListItem(cmbMaxRaise, QString::number(MaxRaise));

    FillList(cmbRaiseMode, {{Txt("OPTIONS", "Hi or Lo"), 0}, {Txt("OPTIONS", "Red or Black"), 1}});
    SelectPosition(cmbRaiseMode, RaiseMode);

    FillList(cmbMusicMode, {{Txt("OPTIONS", "None"), 0},
                            {Txt("OPTIONS", "CD Music"), 1},
                            {Txt("OPTIONS", "Midi Music"), 2}});
    SelectPosition(cmbMusicMode, MusicMode);

    FillList(
        cmbSoundFXMode,
        {{Txt("OPTIONS", "None"), 0}, {QStringLiteral("Beep"), 1}, {QStringLiteral("Wav"), 2}});
    SelectPosition(cmbSoundFXMode, SoundFXMode);

    std::vector<Entry> languages;
    for (const QString& name : LanguageEntries())
        languages.push_back({name, 0});
    FillList(cmbLanguage, languages);
    // Every entry begins with the empty name, but the built-in texts it stands for are none of
    // them.
    if (!LanguageFile.isEmpty()) SelectListItem(cmbLanguage, LanguageFile);

    FillList(cmbTheme, {{QStringLiteral("Default Flush"), 101},
                        {QStringLiteral("Classic Flush"), 111},
                        {QStringLiteral("In The Ghetto"), 121},
                        {QStringLiteral("Natural Flush"), 131}});
    SelectPosition(cmbTheme, cmbTheme->findData(int(Theme)));
    if (cmbTheme->currentIndex() < 0) cmbTheme_Click();

    txtPassword->setText(QString());
    txtConfirm->setText(QString());

    chkApplyPassword->setChecked(ApplyPassword);
    chkStartEnd->setChecked(LockStartEnd);
    chkNewGame->setChecked(LockNewGame);
    chkSaveGame->setChecked(LockSaveGame);
    chkOther->setChecked(LockOther);
}

void frmOptions::cmbMusicMode_Click() {
    if (cmbMusicMode->currentIndex() <= 0) return;
    Platform::Current().MessageBox(this, Txt("ERRORS", "Not Yet Implemented"),
                                   AppTitle + QStringLiteral(" [") + cmbMusicMode->currentText() +
                                       QStringLiteral("]"),
                                   MsgIcon::Warning, MsgButtons::OK);
    cmbMusicMode->setCurrentIndex(0);
}

void frmOptions::cmbTheme_Click() {
    picTheme->SetPicture(SelectedValue(cmbTheme, 0));
}

void frmOptions::lblLanguage_Click() {
    frmTranslator card(this);
    card.InitForm(cmbLanguage->currentText());
    Platform::Current().ShowModal(&card);
}

bool frmOptions::CanSave() {
    if (!chkApplyPassword->isChecked()) {
        txtPassword->setText(QString());
        txtConfirm->setText(QString());
        for (QCheckBox* box : {chkApplyPassword, chkStartEnd, chkNewGame, chkSaveGame, chkOther})
            box->setChecked(false);
        return true;
    }
    const QString typed = txtPassword->text();
    if (typed.isEmpty() && txtConfirm->text().isEmpty() && !Password.isEmpty()) return true;
    if (!typed.isEmpty() && typed == txtConfirm->text()) return true;
    ShowPage(2);
    Platform::Current().MessageBox(this, Txt("DIALOGS", "Confirm Password"), AppTitle,
                                   MsgIcon::Warning, MsgButtons::OK);
    return false;
}

bool frmOptions::SaveOptions() {
    const auto number = [](int n) { return QString::number(n); };
    std::vector<platform::SettingValue> values{
        {SectionGameSettings, QStringLiteral("Start Credit"),
         number(SelectedValue(cmbStartCredit, DefaultStartCredit))},
        {SectionGameSettings, QStringLiteral("Max Bet"),
         number(SelectedValue(cmbMaxBet, DefaultMaxBet))},
        {SectionGameSettings, QStringLiteral("Max Raise"),
         number(SelectedValue(cmbMaxRaise, DefaultMaxRaise))},
        {SectionGameSettings, QStringLiteral("Raise Mode"),
         number(SelectedValue(cmbRaiseMode, DefaultRaiseMode))},
        {SectionGameSettings, QStringLiteral("Music Mode"),
         number(SelectedValue(cmbMusicMode, DefaultMusicMode))},
        {SectionGameSettings, QStringLiteral("Sound FX Mode"),
         number(SelectedValue(cmbSoundFXMode, DefaultSoundFXMode))},
        // With no entry to choose (an empty folder, or a stored name that matches
        // none) the language in use stays chosen rather than being wiped.
        {SectionLayout, QStringLiteral("Language File"),
         cmbLanguage->currentIndex() < 0 ? LanguageFile : cmbLanguage->currentText()},
        {SectionLayout, QStringLiteral("Theme"), number(SelectedValue(cmbTheme, DefaultTheme))}};

    const bool apply = chkApplyPassword->isChecked();
    const QString typed = txtPassword->text();
    QString password = apply ? Password : QString();
    if (apply && !typed.isEmpty()) {
        password = HashPassword(typed);
        if (password.isEmpty()) {
            ShowPage(2);
            Platform::Current().MessageBox(this, Txt("DIALOGS", "Confirm Password"), AppTitle,
                                           MsgIcon::Warning, MsgButtons::OK);
            return false;
        }
    }
    values.push_back({SectionSecurities, QStringLiteral("Password"), password});
    values.push_back({SectionSecurities, QStringLiteral("Apply Password"), Flag(chkApplyPassword)});
    values.push_back({SectionSecurities, QStringLiteral("Start End"), Flag(chkStartEnd)});
    values.push_back({SectionSecurities, QStringLiteral("New Game"), Flag(chkNewGame)});
    values.push_back({SectionSecurities, QStringLiteral("Save Game"), Flag(chkSaveGame)});
    values.push_back({SectionSecurities, QStringLiteral("Other"), Flag(chkOther)});

    // All of them or none: a lock that was not stored must not seem set.
    if (!Platform::Current().WriteSettings(values)) {
        Platform::Current().MessageBox(this, Txt("ERRORS", "Settings Not Saved"), AppTitle,
                                       MsgIcon::Warning, MsgButtons::OK);
        return false;
    }
    return true;
}

void frmOptions::cmdOK_Click() {
    if (!CanSave()) return;
    const QString question =
        Txt("DIALOGS", "Restart Needed") + QStringLiteral(" ") + Txt("DIALOGS", "Restart Now");
    if (Platform::Current().MessageBox(this, question, AppTitle, MsgIcon::Information,
                                       MsgButtons::OKCancel) != MsgAnswer::OK)
        return;
    if (!SaveOptions()) return;
    txtPassword->setText(QString());
    txtConfirm->setText(QString());
    LoadPreferences();
    if (m_reinitTable) m_reinitTable();
    accept();
}

void frmOptions::cmdCancel_Click() {
    reject();
}

void frmOptions::done(int result) {
    // setText, unlike clear(), also drops the undo history that holds the typed text.
    txtPassword->setText(QString());
    txtConfirm->setText(QString());
    QDialog::done(result);
}
