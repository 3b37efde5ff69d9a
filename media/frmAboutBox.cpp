/*
 * Shows a modal box of fixed size in which three tall pages of credits climb, one at a time,
 * through a small black window. The constructor places the widgets, fills in the credits and
 * starts the timer; InitForm then adds the captions and pictures and has to run before the box is
 * shown, as ShowAboutBox does. Each timer tick moves the page in m_currentPage up by one pixel or
 * changes to the next page. OK, Esc and the close box all end in cmdOK_Click, which stops the
 * scroller. The widgets are children of the box and are deleted with it.
 */
#include "media/frmAboutBox.h"

#include "controls/mdlControls.h"

#include "controls/clsPicture.h"
#include "controls/mdlWindowServices.h"
#include "language/mdlHelp.h"
#include "language/mdlLanguage.h"
#include "media/mdlCopyright.h"
#include "platform/Platform.h"
#include "resources/mdlPictures.h"
#include "rules/Int16.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#ifndef QUINTALOR_VERSION_MAJOR
// Used when the build passes no version. Only the major number is tested, so a build that defines
// it must define the other two as well.
#define QUINTALOR_VERSION_MAJOR 1
#define QUINTALOR_VERSION_MINOR 0
#define QUINTALOR_VERSION_PATCH 1
#endif

namespace {

constexpr int ClientWidth = 381;
constexpr int ClientHeight = 301;

constexpr int PageLeft = 2;
constexpr int PageWidth = 241;
struct PagePlace {
    int top, height;
};
// Each page starts just below the visible 69 pixels and climbs into view.
constexpr std::array<PagePlace, 3> FirstPagePlaces{{{66, 257}, {68, 289}, {68, 257}}};
// Lies inside the 69 visible pixels, so the top five rows of a returning page show at once.
constexpr int ReturningPageTop = 64;
// A page is changed at y = -253, the first position below this limit. The lowest item on any page
// is the third portrait of the first one, which ends at 216 + 37 = 253 and has just left the view
// by then. A page with content further down would be cut off unless this value is lowered.
constexpr int PageGoneAbove = -252;

// Text starts right of the portraits, which cover 4 to 40.
constexpr int LineLeft = 48;
constexpr int LineWidth = 177;
constexpr int WideLeft = 4;
constexpr int WideWidth = 233;
constexpr int LineHeight = 13;
// One less than LineHeight, so neighbouring lines overlap by a pixel. That does no harm because
// plain credit lines do not fill their background.
constexpr int LineStep = 12;

QPalette CreditsPalette(const QColor& background, const QColor& text) {
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    return p;
}

// Without the automatic fill a child widget would show its parent's background and the colour
// would go unseen. The parent owns the box.
QWidget* FilledBox(QWidget* parent, const QColor& colour, const QRect& place) {
    auto* box = new QWidget(parent);
    box->setAutoFillBackground(true);
    box->setPalette(CreditsPalette(colour, Qt::white));
    box->setGeometry(place);
    return box;
}

// The credits: the program's own team, all names invented. Roles, quotes
// and nicknames are CREDITS texts of the language in use; names and the
// copyright holders stay as they are.
struct CastEntry {
    const char* role; // a CREDITS key
    const char* name;
    const char* quote; // a CREDITS key
};
// Each entry here and in Friends takes one slot of imgPortrait, 3 + 2 = 5 in all. Another entry
// needs a larger array there and 48 more pixels on the page.
constexpr std::array<CastEntry, 3> Cast{{
    {"Dealer", "Marla Quist", "Dealer Quote"},
    {"High Roller", "Otto Brennecke", "High Roller Quote"},
    {"Pit Boss", "Ines Vartan", "Pit Boss Quote"},
}};
struct EngineeringEntry {
    const char* role; // a CREDITS key
    const char* name;
    const char* copyright;
};
constexpr std::array<EngineeringEntry, 4> Engineering{{
    {"Source Code", "Tobias Lindqvar", "(C) 2026 Quintalor Team"},
    {"Computer Graphic", "Ruth Amsel", "(C) 2026 Amsel Pixelworks"},
    {"Midi Music", "Kaspar Ondry", "(C) 2026 Ondry Tunes"},
    {"Sound FX", "Lena Brisk", "(C) 2026 Brisk Audio"},
}};
struct FriendEntry {
    const char* name;
    const char* nickname; // a CREDITS key
};
constexpr std::array<FriendEntry, 2> Friends{{
    {"Jonas Feldkamp", "Shuffler"},
    {"Mira Tannhal", "Lucky Seven"},
}};
// These names, like the others in the credits, are read as Latin-1, so a letter outside ASCII
// written in UTF-8 would come out as two characters.
constexpr std::array<const char*, 7> Thanks{
    "Anouk Derell", "Bastian Rook", "Celia Marsh",  "Dario Voss",
    "Edda Kilmer",  "Falk Ormond",  "Greta Sallow",
};

QString CreditText(const char* key) {
    return Txt("CREDITS", key);
}

} // namespace

// Minor and revision are padded to at least two digits: 0, 9, 12 gives "Version: 0.09.12b" in
// English. Longer numbers are not cut.
QString VersionText(int major, int minor, int revision) {
    QString text = Txt("ABOUT", "Version") + QStringLiteral(": ") + QString::number(major) +
                   QLatin1Char('.') + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0')) +
                   QLatin1Char('.') + QStringLiteral("%1").arg(revision, 2, 10, QLatin1Char('0'));
    if (major <= 0) text += QLatin1Char('b');
    return text;
}

frmAboutBox::frmAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowFont());

    imgAppTheme = new clsPicture(this);
    imgAppTheme->setGeometry(12, 12, 61, 165);
    imgAppTheme->SetBorder(true);
    imgAppIcon = new QLabel(this);
    imgAppIcon->setGeometry(28, 28, 32, 32);

    lblAppTitle = MakePlainLabel(this, 84, 12);
    lblSystem32 = MakePlainLabel(this, 84, 24);
    lblCopyright = MakePlainLabel(this, 84, 48);

    linSeparator = FilledBox(this, QColor(128, 128, 128), QRect(12, 188, 357, 1));
    linHighlight = FilledBox(this, Qt::white, QRect(12, 189, 357, 1));

    picContainer = FilledBox(this, Qt::black, QRect(12, 204, 245, 69));
    // Needs picContainer, the parent of the pages.
    BuildCredits();

    cmdOK = MakeButton(this, QRect(268, 204, 101, 25), true);
    cmdLicense = MakeButton(this, QRect(268, 236, 101, 25), false);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutBox::cmdOK_Click);
    connect(cmdLicense, &QPushButton::clicked, this, &frmAboutBox::cmdLicense_Click);

    lblVersion = MakePlainLabel(this, 12, 280);

    tmrCredits = new QTimer(this);
    tmrCredits->setInterval(CreditsInterval);
    connect(tmrCredits, &QTimer::timeout, this, &frmAboutBox::tmrCredits_Timer);
    tmrCredits->start();
}

// The CREDITS texts are fetched once, here, so a box that is already built does not follow a
// change of language.
void frmAboutBox::BuildCredits() {
    for (size_t i = 0; i < picCredits.size(); ++i) {
        const PagePlace place = FirstPagePlaces[i];
        picCredits[i] =
            FilledBox(picContainer, Qt::black, QRect(PageLeft, place.top, PageWidth, place.height));
        // The pages share the same place in the container; the timer shows the one whose turn it
        // is.
        picCredits[i]->hide();
    }

    // A role, the name in bold and a quote, one under the other.
    const auto addEntry = [this](QWidget* page, int top, const QString& role, const char* name,
                                 const QString& last) {
        AddCreditLine(page, top, role);
        AddCreditLine(page, top + LineStep, QString::fromLatin1(name), true);
        AddCreditLine(page, top + 2 * LineStep, last);
    };

    QWidget* page = picCredits[0];
    AddCreditLineCentred(page, 16, AppTitle, true);
    AddCreditLineCentred(page, 32, CreditText("Byline"));
    imgLogo = new clsPicture(page);
    imgLogo->setGeometry(LineLeft, 52, 148, 37);
    AddHeading(page, 96, CreditText("Cast"));
    for (size_t i = 0; i < Cast.size(); ++i) {
        // The three entries start at 120, 168 and 216.
        const int top = 120 + 48 * static_cast<int>(i);
        imgPortrait[i] = AddPortrait(page, top);
        addEntry(page, top, CreditText(Cast[i].role), Cast[i].name, CreditText(Cast[i].quote));
    }

    page = picCredits[1];
    AddHeading(page, 0, CreditText("Game Engineering"));
    for (size_t i = 0; i < Engineering.size(); ++i)
        addEntry(page, 24 + 48 * static_cast<int>(i), CreditText(Engineering[i].role),
                 Engineering[i].name, QString::fromLatin1(Engineering[i].copyright));

    page = picCredits[2];
    AddHeading(page, 0, CreditText("Special Thanks"));
    for (size_t i = 0; i < Friends.size(); ++i) {
        const int top = 24 + 44 * static_cast<int>(i);
        // The friends' portraits follow those of the cast, in slots 3 and 4.
        imgPortrait[Cast.size() + i] = AddPortrait(page, top);
        AddCreditLine(page, top, QString::fromLatin1(Friends[i].name), true);
        AddCreditLine(page, top + LineStep, CreditText(Friends[i].nickname));
    }
    // Seven names from 108 in steps of 12 put the last at 180, directly above the line at 192; an
    // eighth would land on that line.
    for (size_t i = 0; i < Thanks.size(); ++i)
        AddCreditLine(page, 108 + LineStep * static_cast<int>(i), QString::fromLatin1(Thanks[i]),
                      true);
    AddCreditLine(page, 192, CreditText("Thank You"), true);
    AddCreditLine(page, 204, CreditText("River"), true);
    AddCreditLineCentred(page, 232, CreditText("Made Up"));
}

QLabel* frmAboutBox::AddCreditLine(QWidget* page, int top, const QString& text, bool bold) {
    auto* label = new QLabel(page);
    // Keeps Qt from taking a text of the language file that contains tags for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(LineLeft, top, LineWidth, LineHeight);
    label->setPalette(CreditsPalette(Qt::black, Qt::white));
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    lblCredits.push_back(label);
    return label;
}

// Makes an ordinary line and then widens it: 4 pixels are left free on both sides of the 241 pixel
// page, so the text is centred on the page and not on the column beside the portraits.
QLabel* frmAboutBox::AddCreditLineCentred(QWidget* page, int top, const QString& text, bool bold) {
    QLabel* label = AddCreditLine(page, top, text, bold);
    label->setGeometry(WideLeft, top, WideWidth, LineHeight);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void frmAboutBox::AddHeading(QWidget* page, int top, const QString& text) {
    QLabel* label = AddCreditLineCentred(page, top, text);
    // The grey of the palette appears only with the automatic fill, which ordinary lines leave
    // off.
    label->setAutoFillBackground(true);
    label->setPalette(CreditsPalette(QColor(128, 128, 128), Qt::white));
}

clsPicture* frmAboutBox::AddPortrait(QWidget* page, int top) {
    auto* portrait = new clsPicture(page);
    portrait->setGeometry(WideLeft, top, 37, 37);
    return portrait;
}

// The portraits take consecutive pictures in slot order: 403 to 405 for the cast, 406 and 407 for
// the friends.
void frmAboutBox::InitForm() {
    SetCaptions();
    imgAppTheme->SetPicture(501);
    imgAppIcon->setPixmap(LoadIconPicture(101).pixmap(32, 32));
    imgLogo->SetPicture(502);
    for (size_t i = 0; i < imgPortrait.size(); ++i)
        imgPortrait[i]->SetPicture(403 + static_cast<int>(i));
}

void frmAboutBox::SetCaptions() {
    setWindowTitle(AppTitle + QStringLiteral("...") + Txt("MENU", "About"));
    setWindowIcon(LoadIconPicture(101));
    SetFittedText(lblAppTitle, AppTitle);
    SetFittedText(lblSystem32, Txt("ABOUT", "System 32"));
    SetFittedText(lblCopyright, CopyrightLine());
    SetFittedText(lblVersion, VersionText(QUINTALOR_VERSION_MAJOR, QUINTALOR_VERSION_MINOR,
                                          QUINTALOR_VERSION_PATCH));
    cmdOK->setText(Txt("BUTTONS", "OK"));
    cmdLicense->setText(Txt("BUTTONS", "License"));
}

// The first tick only shows the first page; each later one moves the current page up a pixel. From
// 66 to -253 that page needs 319 moves, about 16 seconds at 50 ms each.
void frmAboutBox::tmrCredits_Timer() {
    try {
        if (!m_currentPage) {
            m_currentPage = picCredits[0];
            m_currentPage->show();
            return;
        }
        if (m_currentPage->y() < PageGoneAbove) {
            // Runs 0, 1, 2 and back to 0.
            m_pageIndex = m_pageIndex >= 2 ? int16_t{0} : Add16(m_pageIndex, 1);
            m_currentPage->hide();
            // The finished page is put back below while hidden, ready for its next turn. From then
            // on it starts at ReturningPageTop and no longer at its place in FirstPagePlaces.
            m_currentPage->move(PageLeft, ReturningPageTop);
            m_currentPage = picCredits[m_pageIndex];
            m_currentPage->show();
        }
        platform::Platform::Current().DoEvents();
        // OK may have been pressed while the events ran.
        if (m_currentPage) m_currentPage->move(PageLeft, m_currentPage->y() - 1);
    } catch (...) {
        // A failed tick leaves the scroller as it was; the next one carries on.
    }
}

// "GERMAN.LNG" leads to GERMAN.TXT in LANGUAGE/LICENSE. Nothing here tests whether the file
// exists.
QString frmAboutBox::LicensePath(const QString& languageFile) {
    QString name = LanguageName(languageFile);
    // A name too short to carry a language still opens a licence.
    if (name.isEmpty()) name = QStringLiteral("ENGLISH");
    return ResolveProgramPath(QStringLiteral("LANGUAGE/LICENSE/") + name + QStringLiteral(".TXT"));
}

void frmAboutBox::cmdLicense_Click() {
    OpenDocumentOrSaySo(this, LicensePath(LanguageFile));
}

// Clearing m_currentPage tells a tick that is still inside DoEvents that there is nothing left to
// move.
void frmAboutBox::cmdOK_Click() {
    tmrCredits->stop();
    m_currentPage = nullptr;
    accept();
}

// Without this override Esc would close the box with the timer still running. There is no
// recursion, as cmdOK_Click ends in accept.
void frmAboutBox::reject() {
    cmdOK_Click();
}

// The box lives on the stack, so ShowModal must not return before it is closed.
void ShowAboutBox(QWidget* owner) {
    frmAboutBox box(owner);
    box.InitForm();
    platform::Platform::Current().ShowModal(&box);
}
