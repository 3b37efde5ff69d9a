// Loading a language file from outside: no crash, every text at most 254
// characters, the file left as it was, and the same file loads the same.

#include "fuzz/FuzzSupport.h"
#include "language/mdlLanguage.h"
#include "rules/mdlGameState.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    LanguageFile = QStringLiteral("fuzz.lng");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::WriteFile(QStringLiteral("LANGUAGE/STRINGS/FUZZ.LNG"), data, size);
    const QByteArray before = fuzz::ReadFile(path);
    ResetLanguage();
    LoadLanguage();
    QStringList texts;
    for (const StringKey& k : StringKeys) {
        const QString text = Txt(k.section, k.key);
        FUZZ_CHECK(text.size() <= 254);
        texts << text;
    }
    FUZZ_CHECK(fuzz::ReadFile(path) == before);
    LoadLanguage();
    for (qsizetype i = 0; i < texts.size(); ++i)
        FUZZ_CHECK(Txt(StringKeys[size_t(i)].section, StringKeys[size_t(i)].key) == texts[i]);
    ResetLanguage();
    return 0;
}
