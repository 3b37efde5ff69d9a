/*
 * Builds a path one component at a time, replacing each with the spelling found on disk.
 * ResolveProgramPath supplies the program folder as the base; ResolvePathNoCase asks FindEntry
 * about each component in the folder resolved so far, so the order matters.
 */
#include "storage/ProgramPath.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The entry of folder named name, case ignored, an exact match first.
QString FindEntry(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + QLatin1Char('/') + name)) return name;
    // Sorted by name, so among entries that differ only in case the first in that order is taken.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}
} // namespace

QString ResolvePathNoCase(const QString& base, const QString& relative) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QString path = base;
    // A base of "/" keeps its slash, and the join below then adds no second one.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    bool searching = true; // once a component is missing, the rest is kept as given
    for (const QString& part : relative.split(separators, Qt::SkipEmptyParts)) {
        QString component = part;
        if (searching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = FindEntry(path, part);
            if (found.isEmpty())
                searching = false;
            else
                component = found;
        }
        path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + component;
    }
    return path;
}

QString ResolveProgramPath(const QString& relative) {
    return ResolvePathNoCase(platform::ProgramFolder(), relative);
}
