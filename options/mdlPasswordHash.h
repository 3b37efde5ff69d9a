#pragma once
// The stored form of the lock password: libsodium's Argon2id text
// ("$argon2id$v=19$..."), interactive limits, random 16-byte salt.

#include <QString>

// The hashed form of password (its UTF-8 bytes); the empty text only when
// hashing failed (out of memory), never the password itself.
QString HashPassword(const QString& password);
bool IsHashedPassword(const QString& stored);
// typed against a stored hashed form, in constant time. Only a hash with the
// parameters HashPassword writes can match: any other is refused unchecked.
bool VerifyHashedPassword(const QString& typed, const QString& stored);
