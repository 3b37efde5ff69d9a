#pragma once
// The copyright line of the splash screen and the About box.

#include <QString>

// A fixed opening with the year, the maker text, a fixed closing sentence.
QString CopyrightLine();
