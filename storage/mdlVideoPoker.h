#pragma once
// The top-ten table in SCORES.T10.

#include <QString>

class QWidget;

// The file: the program folder when it is writable, else the user's data folder.
QString TopTenPath();
// Writes the default table when the file does not exist.
void CreateTopTenFile();
// Offers BestCredit to the table: asks the name and writes the row.
void CheckTopTen(QWidget* owner);
