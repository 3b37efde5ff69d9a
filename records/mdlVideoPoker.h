#pragma once
// The top-ten table in SCORES.T10.

#include "rules/Currency.h"

#include <QString>
#include <optional>

class QWidget;

inline const QString TopTenSection = QStringLiteral("TOP TEN");
inline const QString TopTenFileName = QStringLiteral("SCORES.T10");
inline constexpr int TopTenRows = 10;
inline constexpr int TopTenNameLength = 20;

// The file: the program folder when it is writable, else the user's data folder.
QString TopTenPath();
// Writes the default table when the file at path (TopTenPath() when not
// given) does not exist.
void CreateTopTenFile(const QString& path);
void CreateTopTenFile();
// Offers BestCredit to the table: asks the name and writes the row.
void CheckTopTen(QWidget* owner);

// The stored (hex) key names of row 1..10.
QString TopTenScoreKey(int row);
QString TopTenNameKey(int row);
// A decoded score as a number; std::nullopt when the whole text is no plain
// decimal number that fits a currency value (a hand-edited file).
std::optional<Currency> TopTenScoreValue(const QString& decoded);
