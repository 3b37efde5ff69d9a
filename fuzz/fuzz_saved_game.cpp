// The saved-game check and load on arbitrary files: no crash, the file left
// as it was, and a game written into any file reads back valid.

#include "fuzz/FuzzSupport.h"
#include "platform/ScriptedPlatform.h"
#include "storage/mdlSavedGame.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Credits as large as a game can hold, with up to four decimals.
    const Currency credit =
        Currency::FromRaw(in.ConsumeIntegralInRange<int64_t>(0, int64_t(1) << 50));
    const std::string body = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::WriteFile(
        QStringLiteral("fuzz.qtg"), reinterpret_cast<const uint8_t*>(body.data()), body.size());
    const QByteArray before = fuzz::ReadFile(path);

    const SavedGameCheck check = ReadGameFile(path);
    FUZZ_CHECK(check.status == SavedGameCheck::Valid || check.status == SavedGameCheck::Corrupted ||
               check.status == SavedGameCheck::Unusable);
    FUZZ_CHECK(fuzz::ReadFile(path) == before);

    // Saving over whatever the file held replaces the five keys.
    WriteGameFile(path, credit);
    const SavedGameCheck saved = ReadGameFile(path);
    FUZZ_CHECK(saved.status == SavedGameCheck::Valid);
    FUZZ_CHECK(saved.credit == credit);
    fuzz::Scripted().ClearRecords();
    return 0;
}
