#pragma once
// The program's name as its windows and boxes show it.

#include <QString>

inline const QString AppTitle = QStringLiteral("Quintalor");
