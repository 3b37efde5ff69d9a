#pragma once
// Paths under the program folder, resolved without regard to letter case.

#include <QString>

// relative uses '/' or '\' between components ("LANGUAGE/STRINGS/english.lng").
// Each component is matched against the folder's entries, case ignored,
// preferring an exact match; components not found are kept as given, so the
// result is also the path to create.
QString ResolveProgramPath(const QString& relative);
// The same under any base folder.
QString ResolvePathNoCase(const QString& base, const QString& relative);
