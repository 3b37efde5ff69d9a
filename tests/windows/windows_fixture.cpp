/*
 * Sets up a temporary program folder for the window tests and builds the game's windows in it
 * without showing them. The constructor fills the folder and resets the program state to it before
 * loading preferences. A test may then add files and switch language before asking for the
 * windows. The fixture owns those widgets, and callers get names and plain pointers.
 */
#include "windows_fixture.h"

#include "language/frmTranslator.h"
#include "language/mdlLanguage.h"
#include "media/frmAboutBox.h"
#include "media/frmSplashScreen.h"
#include "options/frmOptions.h"
#include "options/frmSecurities.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "program/mdlMain.h"
#include "records/frmTopTen.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"
#include "table/frmVideoPoker.h"
#include "tests/support/ProgramState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

WindowsFixture::WindowsFixture() {
    QVERIFY(folder.isValid());
    const QString shipped = QStringLiteral(QUINTALOR_PROGRAM_DIR "/LANGUAGE");
    QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = folder.filePath("LANGUAGE/" + QDir(shipped).relativeFilePath(from));
        // QFile::copy creates no directories, so each subfolder of LANGUAGE must exist before its
        // files are copied.
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
    ResetProgramState(folder.path());
    LoadPreferences();
}

WindowsFixture::~WindowsFixture() {
    // Members outlive the destructor body, so without this clear the windows would be destroyed
    // only after the program state had been reset.
    m_owned.clear();
    ResetProgramState();
}

void WindowsFixture::Write(const QString& relative, const QByteArray& bytes) {
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

void WindowsFixture::UseLanguage(const QString& file) {
    LanguageFile = file;
    LoadLanguage();
}

std::vector<WindowsFixture::Window> WindowsFixture::BuildWindows() {
    // Deletes the windows of the previous call, so pointers from an earlier result dangle from
    // here on.
    m_owned.clear();
    std::vector<Window> windows;
    // Ownership goes to m_owned; the returned list only borrows the pointer.
    const auto keep = [&](const QString& name, QWidget* w) {
        m_owned.emplace_back(w);
        windows.push_back({name, w});
    };

    // As the program shows it: with the Advisor's link.
    auto* table = new frmVideoPoker;
    AttachAdvisor(*table);
    table->InitForm();
    keep(QStringLiteral("table"), table);

    // Each page gets its own dialog, so all three exist side by side, named "options page 0" to
    // "options page 2".
    for (int page = 0; page < 3; ++page) {
        auto* options = new frmOptions(nullptr, [] {});
        options->InitForm();
        options->ShowPage(page);
        keep(QStringLiteral("options page %1").arg(page), options);
    }

    auto* password = new frmSecurities;
    password->InitForm();
    keep(QStringLiteral("password"), password);

    auto* topTen = new frmTopTen;
    topTen->InitForm();
    keep(QStringLiteral("top ten"), topTen);

    auto* translator = new frmTranslator;
    translator->InitForm(LanguageFile);
    keep(QStringLiteral("translator"), translator);

    auto* about = new frmAboutBox;
    about->InitForm();
    keep(QStringLiteral("about"), about);

    auto* splash = new frmSplashScreen;
    splash->InitForm();
    keep(QStringLiteral("splash"), splash);

    for (const StringKey& k : StringKeys) {
        // qstrcmp gives 0 on a match, so a key is skipped only when its section is neither of the
        // two.
        if (qstrcmp(k.section, "DIALOGS") != 0 && qstrcmp(k.section, "ERRORS") != 0) continue;
        auto* box = new QMessageBox;
        platform::PrepareMessageBox(*box, Txt(k.section, k.key), AppTitle,
                                    platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel);
        keep(QStringLiteral("box %1/%2").arg(k.section, k.key), box);
    }
    return windows;
}
