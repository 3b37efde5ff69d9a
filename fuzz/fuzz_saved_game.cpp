// The saved-game check and load on arbitrary files: no crash, the file left
// as it was, a playable credit written into any file reads back valid, and
// one the table could not play on reads back refused.

#include "fuzz/FuzzSupport.h"
#include "platform/ScriptedPlatform.h"
#include "rules/mdlMoney.h"
#include "storage/mdlSavedGame.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Any playable credit, with up to four decimals, and one outside them:
    // below a unit, or above the bound up to what a currency value holds.
    const Currency credit = Currency::FromRaw(
        in.ConsumeIntegralInRange<int64_t>(Currency::FromUnits(1).Raw(), MaxPlayableCredit.Raw()));
    const Currency unplayable = Currency::FromRaw(
        in.ConsumeBool()
            ? in.ConsumeIntegralInRange<int64_t>(0, Currency::FromUnits(1).Raw() - 1)
            : in.ConsumeIntegralInRange<int64_t>(MaxPlayableCredit.Raw() + 1, int64_t(1) << 62));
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

    WriteGameFile(path, unplayable);
    FUZZ_CHECK(ReadGameFile(path).status != SavedGameCheck::Valid);
    fuzz::Scripted().ClearRecords();
    return 0;
}
