#pragma once
// The profile (INI) file format on the bytes of a file, in the code page of
// the file: finding one value and setting one value. No file access here.
//
// Reading: a line whose first non-blank is '[' and that holds a ']' opens the
// section named between the '[' and the last ']'; "key=value" lines follow.
// Names compare without regard to (ASCII) case and without the blanks around
// them; the value is everything after the first '=', trimmed, without one
// pair of enclosing quotes. The first of equal sections or keys wins. CRLF,
// LF and CR each end a line. A line starting with ';' is a comment; a
// section line without its ']' opens no section (the keys after it stay in
// the section before). A NUL in a value ends the value.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace profile {

// The value of key in section, or std::nullopt when either is missing.
std::optional<QByteArray> FindValue(QByteArrayView file, QByteArrayView section,
                                    QByteArrayView key);

// The file's bytes with key in section set to value: an existing key's line
// is rewritten in place, a new key goes after the last non-blank line of its
// section, a new section at the end of the file. Every other byte stays.
// std::nullopt for names or a value the format could not read back (a CR or
// LF anywhere, an empty key, a key holding '=' or starting with ';' or '[').
std::optional<QByteArray> WithValue(QByteArrayView file, QByteArrayView section, QByteArrayView key,
                                    QByteArrayView value);

// Blanks of the format: tab, LF, VT, FF, CR, space and ^Z.
bool IsBlank(char c);
QByteArrayView Trimmed(QByteArrayView text);

} // namespace profile
