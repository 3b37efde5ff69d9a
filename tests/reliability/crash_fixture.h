#pragma once
// What the crash tests and their writer process share: the writes the
// writer makes, so the test can replay them and know every complete state.

#include "rules/Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace crash {

// One WriteIniString of the long profile-file run.
struct ProfileStep {
    QString section, key, value;
};
// Large values (about 1 MB of file), so each write takes long enough for a
// kill to land inside it.
ProfileStep Step(int i);
inline constexpr int ProfileSteps = 24;
QByteArray InitialProfile();

// The environment variables that make the writer kill itself with SIGKILL
// just before (or just after) the n-th rename of a file into its folder.
inline constexpr char KillBeforeRename[] = "QUINTALOR_KILL_BEFORE_RENAME";
inline constexpr char KillAfterRename[] = "QUINTALOR_KILL_AFTER_RENAME";

// The top-ten table as the game ranks and shows it: "score|name" per row.
QStringList TopTenRowsOf(const QString& path);

// Every entry of folder other than name.
QStringList OtherEntries(const QString& folder, const QString& name);

} // namespace crash
