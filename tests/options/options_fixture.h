#pragma once
// A scripted desktop, settings held in memory, and a program folder of our
// own whose language folder is spelt in mixed case and holds a few files.

#include "platform/ScriptedPlatform.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

class frmOptions;

struct OptionsFixture {
    // languageFiles: created in Language/Strings (beside a subfolder and a
    // hidden file, neither of which is a language).
    explicit OptionsFixture(const QStringList& languageFiles = {"ENGLISH.LNG", "Deutsch.lng",
                                                                "italiano.txt"});
    ~OptionsFixture();

    // Stores the pairs ("Section/Key", value), then loads the settings.
    void Store(std::initializer_list<std::pair<QString, QString>> values);
    QString Stored(const QString& sectionKey) const;

    platform::ScopedScriptedPlatform desktop;
    platform::ScriptedPlatform& p = desktop.platform;
    QTemporaryDir programFolder;
};
