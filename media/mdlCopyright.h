#pragma once
// The copyright line of the splash screen and the About box.

#include <QString>

// A fixed opening with the year, the maker text, and the closing sentence in
// the language in use.
QString CopyrightLine();
