#pragma once
// The stored form of the lock password: libsodium's Argon2id text
// ("$argon2id$v=19$..."), interactive limits, random 16-byte salt.

#include <QString>

QString HashPassword(const QString& password);
bool IsHashedPassword(const QString& stored);
// typed against a stored hashed form, in constant time.
bool VerifyHashedPassword(const QString& typed, const QString& stored);
