/*
 * Gives a test its own program folder, language files and stored settings. The constructor resets
 * the program state to that folder before it writes the files and loads the preferences. Store
 * changes settings and loads them again, so the program's variables follow at once; Stored reads
 * one back. The destructor resets the state.
 */
#include "options_fixture.h"

#include "language/mdlLanguage.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"
#include "tests/support/ProgramState.h"

#include <QDir>
#include <QFile>

OptionsFixture::OptionsFixture(const QStringList& languageFiles) {
    ResetProgramState(programFolder.path());
    QDir root(programFolder.path());
    root.mkpath(QStringLiteral("Language/Strings/old"));
    const QString strings = root.filePath(QStringLiteral("Language/Strings/"));
    for (const QString& name : languageFiles + QStringList{".hidden.lng"}) {
        QFile f(strings + name);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the language file");
        f.write("[HEADER]\r\nLanguage=Test\r\n");
    }
    LoadPreferences();
}

OptionsFixture::~OptionsFixture() {
    ResetProgramState();
}

void OptionsFixture::Store(std::initializer_list<std::pair<QString, QString>> values) {
    for (const auto& [key, value] : values)
        p.settings[key] = value;
    LoadPreferences();
}

QString OptionsFixture::Stored(const QString& sectionKey) const {
    return p.settings.value(sectionKey);
}
