#pragma once
// Signed saved-game files (extension qtg): the file side of Save and Open.

#include "rules/Currency.h"

#include <QString>
#include <QStringList>

inline const QString SavedGameSection = QStringLiteral("QUINTALOR");
// The hex text of the plain key names "Credit", "Date", "Time", "Author", "Signature".
inline const QString CreditKey = QStringLiteral("437265646974");
inline const QString DateKey = QStringLiteral("44617465");
inline const QString TimeKey = QStringLiteral("54696D65");
inline const QString AuthorKey = QStringLiteral("417574686F72");
inline const QString SignatureKey = QStringLiteral("5369676E6174757265");

// The 16-bit sum of the ANSI codes of the four stored values, in upper-case
// hex without leading zeros. Throws Overflow16 when the sum passes 32767.
QString ComputeSignature(const QStringList& storedValues);

// Writes Credit, the date, the time, the maker text and the signature.
// Throws Overflow16 (before writing anything) when the signature overflows.
void WriteGameFile(const QString& path, Currency credit);

struct SavedGameCheck {
    enum Status { Valid, Corrupted, Unusable } status = Corrupted;
    Currency credit; // when Valid
};
// Reads and checks a saved game. Corrupted: the signature does not match, or
// the credit is no playable credit (below one unit, above MaxPlayableCredit).
// Unusable: the check overflowed or the credit does not fit a currency value.
SavedGameCheck ReadGameFile(const QString& path);
