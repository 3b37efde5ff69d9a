#include "storage/AnsiCodePage.h"

#include <QHash>
#include <array>

namespace {
// Codes 0x80..0x9F. The five codes the code page leaves unassigned map to the
// control characters of the same number, as the Windows conversion does, so
// every byte survives a round trip.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

const QHash<char16_t, unsigned char>& HighCodes() {
    static const QHash<char16_t, unsigned char> codes = [] {
        QHash<char16_t, unsigned char> h;
        for (int i = 0; i < 32; ++i)
            h.insert(High[i], static_cast<unsigned char>(0x80 + i));
        return h;
    }();
    return codes;
}
} // namespace

unsigned char AnsiCode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    return HighCodes().value(u, '?');
}

QChar AnsiChar(unsigned char code) {
    if (code >= 0x80 && code < 0xA0) return QChar(High[code - 0x80]);
    return QChar(code);
}

QByteArray ToAnsi(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the 16-bit range is one character, one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out.append(static_cast<char>(AnsiCode(c)));
    }
    return out;
}

QString FromAnsi(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = AnsiChar(static_cast<unsigned char>(bytes[i]));
    return out;
}
