// The profile-file reader and writer on arbitrary files. Beyond "no crash":
// a write must be read back, and must not change what any other key reads.

#include "fuzz/FuzzSupport.h"
#include "storage/mdlAPI.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <string>

namespace {

// Names and values the writer must round-trip: no blanks at the ends, no
// quotes, no brackets or '=' or ';' that would change how a line parses.
QString SafeText(FuzzedDataProvider& in, size_t maxLength, bool allowEmpty) {
    static const char alphabet[] = "abcXYZ019 _-.";
    std::string s;
    const size_t n = in.ConsumeIntegralInRange<size_t>(allowEmpty ? 0 : 1, maxLength);
    for (size_t i = 0; i < n; ++i)
        s += alphabet[in.ConsumeIntegralInRange<size_t>(0, sizeof alphabet - 2)];
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    if (s.empty() && !allowEmpty) s = "k";
    return QString::fromStdString(s);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = SafeText(in, 8, false);
    const QString key = SafeText(in, 8, false);
    const QString otherSection = SafeText(in, 8, false);
    const QString otherKey = SafeText(in, 8, false);
    const QString value = SafeText(in, 300, true);
    // The rest is the file; also look up names taken from it raw.
    const std::string rawNames = in.ConsumeRandomLengthString(24);
    const std::string body = in.ConsumeRemainingBytesAsString();

    const QString path = fuzz::WriteFile(
        QStringLiteral("fuzz.ini"), reinterpret_cast<const uint8_t*>(body.data()), body.size());
    const QByteArray before = fuzz::ReadFile(path);

    const QString raw = QString::fromLatin1(rawNames.data(), qsizetype(rawNames.size()));
    const qsizetype split = raw.indexOf(QLatin1Char('|'));
    const QString rawSection = split < 0 ? raw : raw.left(split);
    const QString rawKey = split < 0 ? raw : raw.mid(split + 1);
    FUZZ_CHECK(ReadIniString(rawSection, rawKey, QStringLiteral("d"), path).size() <= 254);
    FUZZ_CHECK(ReadIniString(section, key, QString(), path).size() <= 254);
    FUZZ_CHECK(fuzz::ReadFile(path) == before); // reading never writes

    const bool sameKey = otherSection.compare(section, Qt::CaseInsensitive) == 0 &&
                         otherKey.compare(key, Qt::CaseInsensitive) == 0;
    const QString otherBefore =
        ReadIniString(otherSection, otherKey, QStringLiteral("?none?"), path);

    WriteIniString(section, key, value, path);
    FUZZ_CHECK(ReadIniString(section, key, QStringLiteral("?none?"), path) == value.left(254));
    if (!sameKey)
        FUZZ_CHECK(ReadIniString(otherSection, otherKey, QStringLiteral("?none?"), path) ==
                   otherBefore);

    // A value with a line end would add lines: refused, the file unchanged.
    const QByteArray afterWrite = fuzz::ReadFile(path);
    WriteIniString(section, key, value + QStringLiteral("\r\n[x]\r\ny=z"), path);
    FUZZ_CHECK(fuzz::ReadFile(path) == afterWrite);

    // Raw names may be anything; the writer must still leave a readable file.
    WriteIniString(rawSection, rawKey, value, path);
    ReadIniString(rawSection, rawKey, QString(), path);
    return 0;
}
