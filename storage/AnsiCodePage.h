#pragma once
// The Windows-1252 code page, both ways. Characters it lacks become '?'.

#include <QByteArray>
#include <QString>

QByteArray ToAnsi(QStringView text);
QString FromAnsi(QByteArrayView bytes);
// The code of one character, 0..255 ('?' = 63 when the code page lacks it).
unsigned char AnsiCode(QChar c);
QChar AnsiChar(unsigned char code);
