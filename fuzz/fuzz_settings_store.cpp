// The settings store on arbitrary files, through the calls the game makes: no
// crash and no wait; a file it refuses is set aside whole, told once, and
// reads as the defaults; a file it accepts stays as it was while read; and a
// text written into any store reads back as that text, every other setting as
// it read before.

#include "fuzz/FuzzSupport.h"
#include "platform/QtPlatform.h"
#include "records/mdlPreferences.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString Unset = QStringLiteral("\x01unset");

QString StorePath() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) +
           QStringLiteral("/Quintalor/Quintalor.conf");
}

QStringList ReadAll(platform::QtPlatform& store) {
    QStringList values;
    for (const Setting& s : SettingTable)
        values << store.ReadSetting(QString::fromLatin1(s.section), QString::fromLatin1(s.key),
                                    Unset);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const size_t written = in.ConsumeIntegralInRange<size_t>(0, SettingTable.size() - 1);
    const std::string rawValue = in.ConsumeRandomLengthString(80);
    const std::string body = in.ConsumeRemainingBytesAsString();

    const QString path = StorePath();
    QDir folder(QFileInfo(path).path());
    folder.removeRecursively();
    fuzz::WriteFile(QDir(fuzz::Scratch()).relativeFilePath(path),
                    reinterpret_cast<const uint8_t*>(body.data()), body.size());
    const QByteArray before = fuzz::ReadFile(path);

    QStringList values;
    {
        platform::QtPlatform store;
        values = ReadAll(store);
        if (store.TakeSettingsSetAside()) {
            FUZZ_CHECK(!store.TakeSettingsSetAside());
            const QStringList aside = folder.entryList(QDir::Files | QDir::Hidden);
            FUZZ_CHECK(aside == QStringList(QStringLiteral("Quintalor.conf.damaged")));
            FUZZ_CHECK(fuzz::ReadFile(folder.filePath(aside[0])) == before);
            for (const QString& v : values)
                FUZZ_CHECK(v == Unset);
        } else {
            FUZZ_CHECK(fuzz::ReadFile(path) == before);
        }
    }

    const Setting& s = SettingTable[written];
    // Any text the game writes: numbers, hashes, and the names of language
    // files, which hold anything but a NUL. A byte-order mark is left out:
    // the format drops one where a run of text starts, Qt's own writer and
    // reader alike.
    const QString value = QString::fromUtf8(rawValue.data(), qsizetype(rawValue.size()))
                              .remove(QChar(0))
                              .remove(QChar(0xFEFF));
    {
        platform::QtPlatform store;
        FUZZ_CHECK(store.WriteSettings(
            {{QString::fromLatin1(s.section), QString::fromLatin1(s.key), value}}));
    }
    platform::QtPlatform store;
    QStringList expected = values;
    expected[qsizetype(written)] = value;
    FUZZ_CHECK(ReadAll(store) == expected);
    // What the store wrote itself it never refuses.
    FUZZ_CHECK(!store.TakeSettingsSetAside());
    return 0;
}
