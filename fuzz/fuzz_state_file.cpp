// The file dialogs' state file on arbitrary bytes: no crash, the dialogs
// start in an absolute folder that exists, reading leaves the file as it was,
// and a folder remembered into any file (a small one) is where the next
// Save starts.

#include "fuzz/FuzzSupport.h"
#include "storage/GameFolders.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string rawName = in.ConsumeRandomLengthString(64);
    const std::string body = in.ConsumeRemainingBytesAsString();

    const QString statePath = GameFoldersStatePath();
    const QString path =
        fuzz::WriteFile(QDir(fuzz::Scratch()).relativeFilePath(statePath),
                        reinterpret_cast<const uint8_t*>(body.data()), body.size());
    const QByteArray before = fuzz::ReadFile(path);
    for (const QString& start : {OpenDialogFolder(), SaveDialogFolder()})
        FUZZ_CHECK(QDir::isAbsolutePath(start) && QFileInfo(start).isDir());
    FUZZ_CHECK(fuzz::ReadFile(path) == before);

    // Any name a folder can have, blanks and percent signs included.
    QString name = QString::fromUtf8(rawName.data(), qsizetype(rawName.size()));
    name.remove(QLatin1Char('/')).remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = "g";
    const QString games = fuzz::Scratch() + QStringLiteral("/games/") + name;
    if (!QDir().mkpath(games)) return 0; // a name too long for the file system
    RememberGameFolder(games + QStringLiteral("/game.qtg"));
    const QFileInfo state(statePath);
    FUZZ_CHECK(state.isFile() && !state.isSymLink());
    // Far below the bound, the remembered folder always fits in.
    if (body.size() < 32 * 1024) FUZZ_CHECK(SaveDialogFolder() == games);
    QDir(fuzz::Scratch() + QStringLiteral("/games")).removeRecursively();
    return 0;
}
