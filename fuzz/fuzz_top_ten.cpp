// The top-ten file, as the Scores window and the end of a game read it: no
// crash, the window leaves an existing file as it was, and a score entered
// into any file stands where the table ranks it.

#include "fuzz/FuzzSupport.h"
#include "platform/ScriptedPlatform.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFileInfo>
#include <QLabel>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const Currency best =
        Currency::FromRaw(in.ConsumeIntegralInRange<int64_t>(0, int64_t(1) << 50));
    const std::string name = in.ConsumeRandomLengthString(40);
    const std::string body = in.ConsumeRemainingBytesAsString();

    const QString path =
        fuzz::WriteFile(TopTenFileName, reinterpret_cast<const uint8_t*>(body.data()), body.size());
    FUZZ_CHECK(QFileInfo(TopTenPath()).canonicalFilePath() == QFileInfo(path).canonicalFilePath());
    const QByteArray before = fuzz::ReadFile(path);
    {
        frmTopTen window;
        window.InitForm();
        for (QLabel* label : window.lblName)
            FUZZ_CHECK(!label->text().isEmpty());
    }
    FUZZ_CHECK(fuzz::ReadFile(path) == before);

    platform::ScriptedPlatform& p = fuzz::Scripted();
    p.ClearRecords();
    p.inputAnswers.push_back(QString::fromUtf8(name.data(), qsizetype(name.size())));
    BestCredit = best;
    CheckTopTen(nullptr);
    const bool asked = !p.inputs.empty();
    p.inputAnswers.clear();
    p.ClearRecords();
    if (best.IsZero()) FUZZ_CHECK(!asked && fuzz::ReadFile(path) == before);
    if (asked) {
        // The new score stands in some row, and every row above it that the
        // table could rank holds a score above it.
        const QString zero = TextToHex(QStringLiteral("0"));
        int found = 0;
        for (int n = 1; n <= TopTenRows && found == 0; ++n) {
            const QString stored = ReadIniString(TopTenSection, TopTenScoreKey(n), zero, path);
            const auto score = TopTenScoreValue(HexToText(stored));
            if (score && *score == best)
                found = n;
            else if (score)
                FUZZ_CHECK(*score > best);
        }
        FUZZ_CHECK(found != 0);
    }
    BestCredit = Currency();
    return 0;
}
