#include "storage/mdlDeCrypt.h"

#include "storage/AnsiCodePage.h"

namespace {
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}
} // namespace

QString TextToHex(const QString& text) {
    return QString::fromLatin1(ToAnsi(text).toHex().toUpper());
}

// Always with a point before the fraction, whatever the locale: the loader
// reads a point as the decimal sign, so a saved amount reads back exactly.
QString TextToHex(Currency value) {
    return TextToHex(value.ToPlainText());
}

QString HexToText(const QString& hex) {
    QString out;
    out.reserve(hex.size() / 2 + 1);
    for (qsizetype i = 0; i < hex.size(); i += 2)
        out.append(AnsiChar(static_cast<unsigned char>(HexByteValue(hex.mid(i, 2)))));
    return out;
}

// Reads at most the two digits of one code; stops at the first non-digit.
int16_t HexByteValue(const QString& digits) {
    int value = 0;
    for (qsizetype i = 0; i < digits.size() && i < 2; ++i) {
        const int d = HexDigit(digits[i]);
        if (d < 0) break;
        value = value * 16 + d;
    }
    return static_cast<int16_t>(value);
}

QString MakerText() {
    return HexToText(QString::fromLatin1(MakerTextHex));
}
