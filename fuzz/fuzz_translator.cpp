// The translator card reading the HEADER of a language file from outside:
// no crash, the file left as it was, and the language line always shaped
// "<language> (v<version>)".

#include "fuzz/FuzzSupport.h"
#include "language/frmTranslator.h"

#include <QLabel>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::WriteFile(QStringLiteral("LANGUAGE/STRINGS/FUZZ.LNG"), data, size);
    const QByteArray before = fuzz::ReadFile(path);
    {
        frmTranslator card;
        card.InitForm(QStringLiteral("fuzz.lng"));
        const QString line = card.lblLanguage->text();
        FUZZ_CHECK(line.contains(QStringLiteral(" (v")) && line.endsWith(QLatin1Char(')')));
        FUZZ_CHECK(card.lblName->text().size() <= 254 && card.lblLastUpdate->text().size() <= 254);
    }
    FUZZ_CHECK(fuzz::ReadFile(path) == before);
    return 0;
}
