/*
 * Builds a fixed-size settings dialog of three stacked pages and moves values between its controls
 * and the settings store. The constructor creates and connects the controls without texts or
 * values; InitForm adds those and has to run before the dialog is shown. FillControls and
 * SaveOptions both walk the settings table and find each control through Controls, so the two
 * directions stay in step. OK passes through CanSave, a restart question, SaveOptions,
 * LoadPreferences and the table callback, and a refusal in one of the first three leaves the
 * dialog open.
 */
#include "options/frmOptions.h"

#include "controls/mdlControls.h"

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "controls/mdlWindowServices.h"
#include "language/frmTranslator.h"
#include "language/mdlHelp.h"
#include "language/mdlLanguage.h"
#include "options/mdlPasswordHash.h"
#include "options/mdlSecurities.h"
#include "platform/Platform.h"
#include "records/mdlPreferences.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/ProgramPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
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

struct Entry {
    QString text;
    int value;
};

// Grey over white, from x1 to x2 at y.
void MakeSeparator(QWidget* parent, int x1, int x2, int y) {
    // Both ends are included, hence the + 1: from 4 to 230 the line is 227 pixels wide.
    MakeLine(parent, QRect(x1, y, x2 - x1 + 1, 1), Grey);
    MakeLine(parent, QRect(x1, y + 1, x2 - x1 + 1, 1), Qt::white);
}

QLabel* MakeTitle(QWidget* page) {
    return MakeTitleLabel(page, QRect(4, 4, 229, 13));
}

// The link is placed but has no text yet; SetCaptions supplies it.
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
    // Character 42 is the asterisk, shown here in place of the style's own password character.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

QCheckBox* MakeCheck(QWidget* page, int y) {
    auto* box = new QCheckBox(page);
    box->setGeometry(4, y, 229, 21);
    return box;
}

// Replaces the entries without running the list's click event and leaves it
// without a selection, as a freshly filled drop-down list is.
void FillList(QComboBox* list, const std::vector<Entry>& entries) {
    // The earlier blocking state is put back at the end, so a caller that had already blocked the
    // signals keeps them blocked.
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const Entry& e : entries)
        list->addItem(e.text, e.value);
    // Qt selects the first item added to an empty list by itself. Without this reset, choosing
    // entry 0 afterwards would be no change and would send no signal.
    list->setCurrentIndex(-1);
    list->blockSignals(blocked);
}

// A position outside the list leaves it without a selection.
void SelectPosition(QComboBox* list, int position) {
    // With three entries, 0 to 2 are selected as given, while 3 or the -1 of a failed search
    // clears the selection.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// Gives the number stored with the chosen entry, not its position; whenNone stands in when nothing
// is chosen.
int SelectedValue(const QComboBox* list, int whenNone) {
    return list->currentIndex() < 0 ? whenNone : list->currentData().toInt();
}

QString Flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The dialog's control of each setting, by the order of the settings table.
struct SettingControl {
    QComboBox* frmOptions::*list = nullptr;
    QCheckBox* frmOptions::*check = nullptr;
};

// A setting missing from this table, other than the password, is skipped both when the controls
// are filled and when they are saved. A setting added here needs its control created in the
// constructor, because FillControls follows the pointer without testing it.
const std::array<SettingControl, SettingCount> Controls = [] {
    std::array<SettingControl, SettingCount> c{};
    c[SettingStartCredit].list = &frmOptions::cmbStartCredit;
    c[SettingMaxBet].list = &frmOptions::cmbMaxBet;
    c[SettingMaxRaise].list = &frmOptions::cmbMaxRaise;
    c[SettingRaiseMode].list = &frmOptions::cmbRaiseMode;
    c[SettingMusicMode].list = &frmOptions::cmbMusicMode;
    c[SettingSoundFXMode].list = &frmOptions::cmbSoundFXMode;
    c[SettingLanguageFile].list = &frmOptions::cmbLanguage;
    c[SettingTheme].list = &frmOptions::cmbTheme;
    c[SettingApplyPassword].check = &frmOptions::chkApplyPassword;
    c[SettingStartEnd].check = &frmOptions::chkStartEnd;
    c[SettingNewGame].check = &frmOptions::chkNewGame;
    c[SettingSaveGame].check = &frmOptions::chkSaveGame;
    c[SettingOther].check = &frmOptions::chkOther;
    return c;
}();

// Settings the dialog neither shows nor writes: the store keeps them as they are.
bool OnTheDialog(int id) {
    return Controls[id].list || Controls[id].check || id == SettingPassword;
}

std::vector<Entry> EntriesOf(const Setting& setting) {
    std::vector<Entry> entries;
    for (const SettingChoice& c : setting.choices)
        entries.push_back(
            {c.translated ? Txt("OPTIONS", c.text) : QString::fromLatin1(c.text), c.value});
    // A setting without named choices offers each whole number of its range, both ends included:
    // low 1 and high 5 give five entries, each with its number as text and value.
    if (setting.choices.empty()) {
        for (int n = setting.low; n <= setting.high; ++n)
            entries.push_back({QString::number(n), n});
    }
    return entries;
}

// The ordinary files of LANGUAGE/STRINGS, each once by its name in lower
// case (the setting's value), sorted by that name.
QStringList LanguageFiles() {
    const QDir folder(ResolveProgramPath(QStringLiteral("LANGUAGE/STRINGS")));
    QStringList names;
    if (!folder.exists()) return names;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        names << name.toLower();
    // Lower-casing can upset the order the folder gave: B.TXT may come before a.txt there, but
    // b.txt belongs after it. FillControls relies on this order when it takes the first match.
    names.sort();
    // Where the file system tells case apart, two names such as A.TXT and a.txt become the same
    // value.
    names.removeDuplicates();
    return names;
}

struct LanguageEntry {
    QString shown;
    QString file;
};

// Each language file shown by the language's own name from its header, or
// by the file name when it names none or a name another file names too;
// sorted by what is shown.
std::vector<LanguageEntry> LanguageEntries(const QStringList& files) {
    std::vector<LanguageEntry> entries;
    QHash<QString, int> uses;
    for (const QString& file : files) {
        const QByteArray bytes = ReadRegularFile(LanguageFilePath(file)).bytes;
        // The white space is trimmed first, so a name made of blanks counts as no name.
        const QString name = LanguageText(bytes, "HEADER", "Language", "").simplified();
        entries.push_back({name, file});
        // Counted without regard to case: if one file says Deutsch and another DEUTSCH, the count
        // is 2 and both are shown by file name.
        if (!name.isEmpty()) ++uses[name.toCaseFolded()];
    }
    // A second pass, because the first of two files with the same name cannot be told apart until
    // all are counted.
    for (LanguageEntry& e : entries)
        if (e.shown.isEmpty() || uses.value(e.shown.toCaseFolded()) > 1) e.shown = e.file;
    // A stable sort, so entries that compare as equal keep their file-name order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LanguageEntry& a, const LanguageEntry& b) {
                         return a.shown.localeAwareCompare(b.shown) < 0;
                     });
    return entries;
}

} // namespace

// The callback is kept for cmdOK_Click, which runs it after new settings are stored and loaded; it
// may be empty.
frmOptions::frmOptions(QWidget* parent, std::function<void()> reinitTable)
    : QDialog(parent), m_reinitTable(std::move(reinitTable)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(357, 309);

    shpBackGround = new QFrame(this);
    shpBackGround->setGeometry(0, 0, 113, 265);
    // A child widget does not paint its palette's window colour by itself; without this the grey
    // set below would not show.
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
    // The pages lie exactly on top of each other, so ShowPage has to keep two of them hidden.
    for (QWidget* page : {fraGameSettings, fraLayout, fraSecurities})
        page->setGeometry(116, 0, 237, 261);

    cmdOK = MakeButton(this, QRect(200, 276, 73, 25), true);
    cmdCancel = MakeButton(this, QRect(276, 276, 73, 25), false);

    // Page Game Settings.
    lblTitleGameSettings = MakeTitle(fraGameSettings);
    lblStartCredit = MakePlainLabel(fraGameSettings, 4, 24);
    cmbStartCredit = MakeList(fraGameSettings, 4, 40, 229);
    lblMaxBet = MakePlainLabel(fraGameSettings, 4, 68);
    cmbMaxBet = MakeList(fraGameSettings, 4, 84, 105);
    lblMaxRaise = MakePlainLabel(fraGameSettings, 120, 68);
    cmbMaxRaise = MakeList(fraGameSettings, 120, 84, 113);
    lblRaiseMode = MakePlainLabel(fraGameSettings, 4, 112);
    cmbRaiseMode = MakeList(fraGameSettings, 4, 128, 229);
    MakeSeparator(fraGameSettings, 4, 230, 160);
    lblMusicMode = MakePlainLabel(fraGameSettings, 4, 172);
    cmbMusicMode = MakeList(fraGameSettings, 4, 188, 229);
    lblSoundFXMode = MakePlainLabel(fraGameSettings, 4, 220);
    cmbSoundFXMode = MakeList(fraGameSettings, 4, 236, 229);

    // Page Layout.
    lblTitleLayout = MakeTitle(fraLayout);
    lblLanguage = MakeLink(fraLayout, 4, 24);
    // This link keeps its colour, since ShowPage recolours just the three page links.
    SetColours(lblLanguage, LanguageLinkColour);
    cmbLanguage = MakeList(fraLayout, 4, 40, 229);
    lblTheme = MakePlainLabel(fraLayout, 4, 68);
    cmbTheme = MakeList(fraLayout, 4, 84, 229);
    picTheme = new clsPicture(fraLayout);
    picTheme->setGeometry(20, 112, 197, 145);
    picTheme->SetBorder(true);
    picTheme->SetTakesMouse(false);

    // Page Securities.
    lblTitleSecurities = MakeTitle(fraSecurities);
    lblPassword = MakePlainLabel(fraSecurities, 4, 24);
    txtPassword = MakePasswordBox(fraSecurities, 40);
    lblConfirm = MakePlainLabel(fraSecurities, 4, 68);
    txtConfirm = MakePasswordBox(fraSecurities, 84);
    MakeSeparator(fraSecurities, 4, 232, 116);
    chkApplyPassword = MakeCheck(fraSecurities, 124);
    // Starting from the box's own font changes the weight and keeps family and size.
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
    // currentIndexChanged is sent for selections made by the program as well as by the user.
    // FillControls counts on that for the theme preview, and blocks the signals where a list is
    // merely being refilled.
    connect(cmbMusicMode, &QComboBox::currentIndexChanged, this, &frmOptions::cmbMusicMode_Click);
    connect(cmbTheme, &QComboBox::currentIndexChanged, this, &frmOptions::cmbTheme_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
}

// FillControls comes last because it can raise the music warning, and by then the page and its
// captions are in place.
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
    // A number outside 0 to 2 is ignored and the page in view stays.
    if (page < 0 || page > 2) return;
    m_page = page;
    // The positions are the page numbers used by the link handlers and by CanSave and SaveOptions,
    // which ask for page 2 to show the password boxes. Reordering the rows means changing those
    // calls as well.
    const std::array<std::pair<QWidget*, clsLinkLabel*>, 3> pages{
        {{fraGameSettings, lblGameSettings},
         {fraLayout, lblLayout},
         {fraSecurities, lblSecurities}}};
    // Read from the palette at each call, so the links of the hidden pages use the highlight
    // colour in force at that moment.
    const QColor highlight = palette().color(QPalette::Highlight);
    for (int i = 0; i < 3; ++i) {
        pages[i].first->setVisible(i == page);
        SetColours(pages[i].second, i == page ? ShownPageColour : highlight);
    }
}

// Sets the fixed texts only. The entries inside the lists are translated in EntriesOf while
// FillControls runs, so a change of language needs both.
void frmOptions::SetCaptions() {
    setWindowTitle(Txt("MENU", "Options"));
    SetFittedText(lblGameSettings, Txt("OPTIONS", "Game Settings"));
    SetFittedText(lblLayout, Txt("OPTIONS", "Layout"));
    SetFittedText(lblSecurities, Txt("OPTIONS", "Securities"));
    cmdOK->setText(Txt("BUTTONS", "OK"));
    cmdCancel->setText(Txt("BUTTONS", "Cancel"));

    lblTitleGameSettings->setText(Txt("OPTIONS", "Game Settings"));
    SetFittedText(lblStartCredit, Txt("OPTIONS", "Start Credit"));
    SetFittedText(lblMaxBet, Txt("OPTIONS", "Max Bet"));
    SetFittedText(lblMaxRaise, Txt("OPTIONS", "Max Raise"));
    SetFittedText(lblRaiseMode, Txt("OPTIONS", "Raise Mode"));
    SetFittedText(lblMusicMode, Txt("OPTIONS", "Music Mode"));
    SetFittedText(lblSoundFXMode, Txt("OPTIONS", "Sound FX Mode"));

    lblTitleLayout->setText(Txt("OPTIONS", "Layout"));
    SetFittedText(lblLanguage, Txt("OPTIONS", "Language"));
    SetFittedText(lblTheme, Txt("OPTIONS", "Theme"));

    lblTitleSecurities->setText(Txt("OPTIONS", "Securities"));
    SetFittedText(lblPassword, Txt("OPTIONS", "Password"));
    SetFittedText(lblConfirm, Txt("OPTIONS", "Confirm"));
    chkApplyPassword->setText(Txt("OPTIONS", "Apply Password"));
    chkStartEnd->setText(Txt("OPTIONS", "Start End"));
    chkNewGame->setText(Txt("OPTIONS", "New Game"));
    chkSaveGame->setText(Txt("OPTIONS", "Save Game"));
    chkOther->setText(Txt("OPTIONS", "Other"));
}

// Brings the controls to the settings now in use, one table row at a time. The language list and
// the password have branches of their own: the first stores file names where other lists store
// numbers, the second has no single control.
void frmOptions::FillControls() {
    for (int id = 0; id < SettingCount; ++id) {
        if (!OnTheDialog(id)) continue;
        const Setting& setting = SettingTable[id];
        if (id == SettingLanguageFile) {
            // The stored name selects the first file, in file-name order, whose
            // name begins with it. Every file name begins with the empty name,
            // but the built-in texts it stands for are none of them.
            const QStringList files = LanguageFiles();
            // The steps of FillList, repeated here because its entries carry an int and these
            // carry a file name.
            const bool blocked = cmbLanguage->blockSignals(true);
            cmbLanguage->clear();
            for (const LanguageEntry& e : LanguageEntries(files))
                cmbLanguage->addItem(e.shown, e.file);
            cmbLanguage->setCurrentIndex(-1);
            cmbLanguage->blockSignals(blocked);
            if (!LanguageFile.isEmpty()) {
                for (const QString& file : files)
                    if (file.startsWith(LanguageFile, Qt::CaseInsensitive)) {
                        // The list is sorted by the names shown, so a position in files is no
                        // position in the list. With a.txt shown as Zulu and b.txt as English,
                        // a.txt is the first file but the second entry; findData looks it up by
                        // the stored name.
                        cmbLanguage->setCurrentIndex(cmbLanguage->findData(file));
                        break;
                    }
            }
        } else if (id == SettingPassword) {
            // The boxes start empty even when a password is set. CanSave and SaveOptions take two
            // empty boxes to mean that the present one is kept.
            txtPassword->setText(QString());
            txtConfirm->setText(QString());
        } else if (setting.kind == SettingKind::Flag) {
            (this->*Controls[id].check)->setChecked(*setting.flag);
        } else {
            // Selecting runs the list's click event (the music warning, the theme preview).
            QComboBox* list = this->*Controls[id].list;
            FillList(list, EntriesOf(setting));
            if (setting.selectByText) {
                // If the search by text reports -1, firstWhenNone decides whether the first entry
                // is taken or the list is left alone.
                if (SelectListItem(list, QString::number(*setting.number)) == -1 &&
                    setting.firstWhenNone)
                    list->setCurrentIndex(0);
            } else {
                // Searches by the stored number. No match gives -1 and so no selection, in which
                // case SaveOptions writes the setting's default.
                SelectPosition(list, list->findData(int(*setting.number)));
            }
        }
    }
    // A theme list left at -1 never changed its index, so no signal reached the preview; this call
    // sets it directly.
    if (cmbTheme->currentIndex() < 0) cmbTheme_Click();
}

// The help key is consumed here. Everything else goes on to QDialog, which gives Enter and Escape
// their usual effect.
void frmOptions::keyPressEvent(QKeyEvent* e) {
    if (!HelpKeyPressed(this, e)) QDialog::keyPressEvent(e);
}

void frmOptions::cmbMusicMode_Click() {
    // Covers both no selection and the first entry, and also ends the handler's second run:
    // choosing entry 2 warns and selects 0, which sends the signal again with index 0 and returns
    // here.
    if (cmbMusicMode->currentIndex() <= 0) return;
    Platform::Current().MessageBox(this, Txt("ERRORS", "Not Yet Implemented"),
                                   AppTitle + QStringLiteral(" [") + cmbMusicMode->currentText() +
                                       QStringLiteral("]"),
                                   MsgIcon::Warning, MsgButtons::OK);
    // Comes after the message, whose title needs the text of the entry that was picked. As a
    // result, SaveOptions finds the first entry.
    cmbMusicMode->setCurrentIndex(0);
}

void frmOptions::cmbTheme_Click() {
    // Passes the theme's stored number, not its place in the list, and 0 when no theme is
    // selected.
    picTheme->SetPicture(SelectedValue(cmbTheme, 0));
}

void frmOptions::lblLanguage_Click() {
    // The card lives on the stack and is destroyed when this handler returns.
    frmTranslator card(this);
    // Without a selected language the data is an invalid variant, which turns into an empty
    // string.
    card.InitForm(cmbLanguage->currentData().toString());
    Platform::Current().ShowModal(&card);
}

// Decides whether the password part can be stored. It passes with the lock off, with both boxes
// empty while a password exists, or with the same text typed twice. It writes nothing to the store
// but may change the form, and those changes stay if the restart question is then declined.
bool frmOptions::CanSave() {
    if (!chkApplyPassword->isChecked()) {
        txtPassword->setText(QString());
        txtConfirm->setText(QString());
        // The four boxes below the lock mean nothing without it, so they are cleared too and
        // SaveOptions stores 0 for each.
        for (QCheckBox* box : {chkApplyPassword, chkStartEnd, chkNewGame, chkSaveGame, chkOther})
            box->setChecked(false);
        return true;
    }
    const QString typed = txtPassword->text();
    // Needs an existing password: with none set, two empty boxes fall through to the warning, so
    // the lock cannot be switched on without a password.
    if (typed.isEmpty() && txtConfirm->text().isEmpty() && !Password.isEmpty()) return true;
    // The comparison is exact, including case: abc with Abc, or abc with an empty second box, is
    // turned down.
    if (!typed.isEmpty() && typed == txtConfirm->text()) return true;
    // The page is switched first, so the boxes the message is about are in view, whichever page OK
    // was pressed on.
    ShowPage(2);
    Platform::Current().MessageBox(this, Txt("DIALOGS", "Confirm Password"), AppTitle,
                                   MsgIcon::Warning, MsgButtons::OK);
    return false;
}

// Collects a value for each setting on the dialog and hands them over in one call. It expects
// CanSave to have passed, since it does not compare the two password boxes again. False means
// nothing was accepted and a message has been shown.
bool frmOptions::SaveOptions() {
    const bool apply = chkApplyPassword->isChecked();
    const QString typed = txtPassword->text();
    // With the lock off, an empty text is stored and the earlier password goes. With the lock on
    // and nothing typed, the present value is written back as it is; hashing it again would turn
    // it into a different password.
    QString password = apply ? Password : QString();
    if (apply && !typed.isEmpty()) {
        password = HashPassword(typed);
        // An empty result counts as a failed hash. Storing it would leave the lock switched on
        // with no password behind it.
        if (password.isEmpty()) {
            ShowPage(2);
            Platform::Current().MessageBox(this, Txt("DIALOGS", "Confirm Password"), AppTitle,
                                           MsgIcon::Warning, MsgButtons::OK);
            return false;
        }
    }

    std::vector<platform::SettingValue> values;
    for (int id = 0; id < SettingCount; ++id) {
        // Leaving a setting out of the list, rather than sending some value for it, is what keeps
        // its stored value.
        if (!OnTheDialog(id)) continue;
        const Setting& setting = SettingTable[id];
        QString value;
        if (id == SettingLanguageFile) {
            // With no entry to choose (an empty folder, or a stored name that
            // matches none) the language in use stays chosen rather than being wiped.
            value = cmbLanguage->currentIndex() < 0 ? LanguageFile
                                                    : cmbLanguage->currentData().toString();
        } else if (id == SettingPassword) {
            value = password;
        } else if (setting.kind == SettingKind::Flag) {
            // Flags are stored as the texts 1 and 0.
            value = Flag(this->*Controls[id].check);
        } else {
            // A list left without a selection (a stored value that matches no
            // entry) stores the default, which is always an entry.
            value = QString::number(SelectedValue(this->*Controls[id].list, setting.defaultNumber));
        }
        values.push_back(StoredSetting(SettingId(id), value));
    }

    // All of them or none: a lock that was not stored must not seem set.
    if (!Platform::Current().WriteSettings(values)) {
        Platform::Current().MessageBox(this, Txt("ERRORS", "Settings Not Saved"), AppTitle,
                                       MsgIcon::Warning, MsgButtons::OK);
        return false;
    }
    return true;
}

void frmOptions::cmdOK_Click() {
    // Checked before the question, so the user is not asked about a restart for settings that
    // cannot be stored.
    if (!CanSave()) return;
    const QString question =
        Txt("DIALOGS", "Restart Needed") + QStringLiteral(" ") + Txt("DIALOGS", "Restart Now");
    // Any answer but OK returns to the open dialog with nothing written.
    if (Platform::Current().MessageBox(this, question, AppTitle, MsgIcon::Information,
                                       MsgButtons::OKCancel) != MsgAnswer::OK)
        return;
    if (!SaveOptions()) return;
    // Emptied before the callback runs, so the typed text does not linger in the boxes while the
    // table is set up again.
    txtPassword->setText(QString());
    txtConfirm->setText(QString());
    // Loading comes before the callback, so that it runs with the new settings rather than the old
    // ones.
    LoadPreferences();
    // Calling an empty std::function would throw.
    if (m_reinitTable) m_reinitTable();
    accept();
}

void frmOptions::cmdCancel_Click() {
    // Nothing is written before OK, so dropping the dialog is enough to discard the choices; done
    // empties the password boxes.
    reject();
}

// accept and reject both end here, and closing the window goes through reject, so this one place
// covers each way out of the dialog. The boxes are emptied before the base class hides the dialog
// and reports the result.
void frmOptions::done(int result) {
    // setText, unlike clear(), also drops the undo history that holds the typed text.
    txtPassword->setText(QString());
    txtConfirm->setText(QString());
    QDialog::done(result);
}
