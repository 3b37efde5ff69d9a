// The hex text codec on arbitrary text: any input decodes, one character per
// pair of digits, and encoding then decoding gives back every code-page text.

#include "fuzz/FuzzSupport.h"
#include "storage/AnsiCodePage.h"
#include "storage/mdlDeCrypt.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEnvironment(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);
    const QByteArray bytes(chars, qsizetype(size));

    // As text from outside: UTF-8 (invalid sequences included) and Latin-1.
    for (const QString& hex : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        const QString text = HexToText(hex);
        FUZZ_CHECK(text.size() == (hex.size() + 1) / 2);
        const int16_t b = HexByteValue(hex.left(2));
        FUZZ_CHECK(b >= 0 && b <= 255);
    }

    // As code-page bytes: they survive the round trip through hex.
    const QString ansi = FromAnsi(bytes);
    const QString hex = TextToHex(ansi);
    FUZZ_CHECK(hex.size() == 2 * ansi.size());
    FUZZ_CHECK(HexToText(hex) == ansi);
    return 0;
}
