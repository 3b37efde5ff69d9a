#pragma once
// The password lock. Guarded commands call CheckPassword and run only on true.

#include <QString>

class QWidget;

extern bool PasswordAccepted;
bool CheckPassword(QWidget* owner = nullptr);

// Stores the hashed form of typed under Securities/Password and in Password.
// False, with nothing stored, when it could not be hashed or written.
bool StorePassword(const QString& typed);

// Whether typed opens the lock whose stored value is stored: empty matches
// empty only, a hashed form is verified, any other value is compared exactly.
bool PasswordMatches(const QString& typed, const QString& stored);
