#include "storage/mdlSavedGame.h"

#include "platform/Platform.h"
#include "rules/Int16.h"
#include "rules/mdlMoney.h"
#include "storage/AnsiCodePage.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The locale's long time format (with seconds) without its time zone.
QString TimeText(const QLocale& locale, QTime time) {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return locale.toString(time, locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed());
}

} // namespace

QString ComputeSignature(const QStringList& storedValues) {
    int16_t sum = 0;
    for (const QString& value : storedValues)
        for (QChar c : value)
            sum = Add16(sum, AnsiCode(c));
    return QString::number(sum, 16).toUpper();
}

void WriteGameFile(const QString& path, Currency credit) {
    const QDateTime now = platform::Platform::Current().Now();
    const QLocale locale;
    // The loader reads a point as the decimal sign, so the credit never takes
    // the locale's decimal comma.
    const QStringList values{
        TextToHex(credit.ToPlainText()),
        TextToHex(locale.toString(now.date(), QLocale::ShortFormat)),
        TextToHex(TimeText(locale, now.time())),
        TextToHex(MakerText()),
    };
    const QString signature = ComputeSignature(values);

    // One replace: a crash while saving over a game leaves the old game whole.
    WriteIniStrings(SavedGameSection,
                    {{CreditKey, values[0]},
                     {DateKey, values[1]},
                     {TimeKey, values[2]},
                     {AuthorKey, values[3]},
                     {SignatureKey, signature}},
                    path);
}

SavedGameCheck ReadGameFile(const QString& path) {
    const QString zero = QStringLiteral("0");
    const clsProfileFile file(path);
    const QStringList values{
        file.ReadString(SavedGameSection, CreditKey, zero),
        file.ReadString(SavedGameSection, DateKey, zero),
        file.ReadString(SavedGameSection, TimeKey, zero),
        file.ReadString(SavedGameSection, AuthorKey, zero),
    };
    const QString stored = file.ReadString(SavedGameSection, SignatureKey, zero);

    SavedGameCheck check;
    try {
        if (ComputeSignature(values) != stored) return check;
    } catch (const Overflow16&) {
        check.status = SavedGameCheck::Unusable;
        return check;
    }
    const auto credit = Currency::ParseLeading(HexToText(values[0]));
    if (!credit) {
        check.status = SavedGameCheck::Unusable;
        return check;
    }
    // The game never saves a credit it could not play on: below one unit it
    // could neither deal nor end, near the currency's limit a win overflows.
    if (!IsPlayableCredit(*credit)) return check;
    check.status = SavedGameCheck::Valid;
    check.credit = *credit;
    return check;
}
