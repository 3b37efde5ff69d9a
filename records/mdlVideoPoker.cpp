#include "records/mdlVideoPoker.h"

#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/ProgramPath.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

bool CanWriteIn(const QString& folder, const QString& file) {
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable()) return false;
    // The atomic write replaces the file, but a read-only file is kept as
    // its owner asked.
    const QFileInfo existing(file);
    return !existing.exists() || existing.isWritable();
}

} // namespace

QString TopTenScoreKey(int row) {
    return TextToHex(QStringLiteral("SCORE %1").arg(row));
}
QString TopTenNameKey(int row) {
    return TextToHex(QStringLiteral("NAME %1").arg(row));
}

std::optional<Currency> TopTenScoreValue(const QString& decoded) {
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)[ \\t]*$"));
    if (!number.match(decoded).hasMatch()) return std::nullopt;
    return Currency::ParseLeading(decoded);
}

QString TopTenPath() {
    const QString folder = platform::ProgramFolder();
    const QString programFile = ResolvePathNoCase(folder, TopTenFileName);
    if (CanWriteIn(folder, programFile)) return programFile;

    // A system-wide install: scores go to the player's own data folder.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (userFolder.isEmpty() || !QDir().mkpath(userFolder)) return programFile;
    const QString userFile = QDir(userFolder).filePath(TopTenFileName);
    if (!QFileInfo::exists(userFile)) {
        // Scores kept beside the program before it became read-only stay.
        const RegularFileRead kept = ReadRegularFile(programFile);
        if (kept.IsRead()) ReplaceFile(userFile, kept.bytes);
    }
    return userFile;
}

void CreateTopTenFile(const QString& path) {
    if (QFileInfo::exists(path)) return;
    const QString zero = TextToHex(QStringLiteral("0"));
    const QString maker = TextToHex(MakerText());
    QList<std::pair<QString, QString>> rows;
    for (int n = 1; n <= TopTenRows; ++n) {
        rows.append({TopTenScoreKey(n), zero});
        rows.append({TopTenNameKey(n), maker});
    }
    WriteIniStrings(TopTenSection, rows, path);
}

void CreateTopTenFile() {
    CreateTopTenFile(TopTenPath());
}

void CheckTopTen(QWidget* owner) {
    if (BestCredit.IsZero()) return;
    const QString path = TopTenPath();
    CreateTopTenFile(path);

    // One read serves the search, the rows moved down and the write.
    clsProfileFile file(path);
    const QString zero = TextToHex(QStringLiteral("0"));
    int position = 0;
    for (int n = 1; n <= TopTenRows && position == 0; ++n) {
        const QString stored = file.ReadString(TopTenSection, TopTenScoreKey(n), zero);
        // A score that is no number ranks as 0, so any real score passes it.
        const Currency score = TopTenScoreValue(HexToText(stored)).value_or(Currency());
        if (score <= BestCredit) position = n;
    }
    if (position == 0) return;

    QString name = platform::Platform::Current().InputBox(
        owner, Txt("DIALOGS", "Name Request") + QLatin1Char(' ') + QString::number(position),
        AppTitle, MakerText());
    if (name.isEmpty()) name = MakerText();
    name.truncate(TopTenNameLength);

    // The whole move in one replace: a crash never leaves rows half moved down.
    QList<std::pair<QString, QString>> rows;
    for (int r = TopTenRows; r > position; --r) {
        rows.append(
            {TopTenScoreKey(r), file.ReadString(TopTenSection, TopTenScoreKey(r - 1), zero)});
        rows.append(
            {TopTenNameKey(r), file.ReadString(TopTenSection, TopTenNameKey(r - 1), QString())});
    }
    rows.append({TopTenScoreKey(position), TextToHex(BestCredit.ToPlainText())});
    rows.append({TopTenNameKey(position), TextToHex(name)});
    file.WriteStrings(TopTenSection, rows);
}
