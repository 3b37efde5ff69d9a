#include "platform/SettingsText.h"

#include "platform/SettingsFile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

bool IsSpace(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool IsSpecial(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool IsHexDigit(uint c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

struct Line {
    qsizetype start = 0, length = 0, equals = -1;
};

// The next logical line from pos: a line end inside double quotes does not
// end it, nor one escaped by a backslash; a ';' outside quotes ends it, and
// a line that starts with ';' is skipped whole.
bool ReadLine(const QByteArray& data, qsizetype& pos, Line& line) {
    const qsizetype n = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < n && IsSpace(data[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < n) {
        while (i < n && !IsSpecial(data[i]))
            ++i;
        if (i == n) break;
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals == -1) line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char escaped = data[i++];
                if (i < n) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == line.start + 1) {
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.length = i - line.start;
    return line.length > 0;
}

// A section or key name: UTF-8, with "%XX" and "%UXXXX" for other
// characters and a backslash for the '/' that separates groups.
QString UnescapeKey(QByteArrayView bytes) {
    const QString decoded = QString::fromUtf8(bytes);
    const qsizetype size = decoded.size();
    QString key;
    key.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            key += c;
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded[i + 1] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size
                                ? 0
                                : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

void EscapeKey(const QString& key, QByteArray& out) {
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        uint c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c / 16];
            out += hex[c % 16];
        } else {
            out += "%U";
            char code[4];
            for (int j = 3; j >= 0; --j, c >>= 4)
                code[j] = hex[c % 16];
            out.append(code, 4);
        }
    }
}

void ChopTrailingBlanks(QString& text, qsizetype limit) {
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == u' ' || text[n - 1] == u'\t'))
        --n;
    text.truncate(n);
}

// A value's elements, separated by commas outside double quotes, with the
// escapes of C ("\n", "\x40", "\100", ...) undone. Blanks after an element
// that is not quoted do not count, unless an escape or a closing quote
// stands after them, or the value ends inside an escape.
QStringList UnescapeValue(QByteArrayView bytes) {
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QStringList elements;
    QString text;
    bool inQuotes = false, quoted = false, chop = true;
    const qsizetype n = bytes.size();
    qsizetype i = 0, chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
        chopLimit = text.size();
    };
    // A numeric escape of base 8 or 16 from i, as many digits as follow,
    // kept to the 16 bits of one character. True when it ends the value.
    const auto numeric = [&](uint value, uint base) {
        for (; i < n; ++i) {
            const char c = bytes[i];
            if (base == 8 ? (c < '0' || c > '7') : !IsHexDigit(uchar(c))) break;
            value = value * base + uint(HexValue(c));
        }
        text += QChar(char16_t(value & 0xFFFF));
        chopLimit = text.size();
        return i >= n;
    };
    skipBlanks();
    while (i < n) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= n) {
                chop = false;
                break;
            }
            const char e = bytes[i++];
            static const char from[] = "abfnrtv\"?'\\";
            static const char to[] = "\a\b\f\n\r\t\v\"?'\\";
            if (const char* hit = e ? std::strchr(from, e) : nullptr) {
                text += QLatin1Char(to[hit - from]);
                chopLimit = text.size();
                continue;
            }
            if (e == 'x') {
                if (i >= n) {
                    chop = false;
                    break;
                }
                if (IsHexDigit(uchar(bytes[i]))) {
                    if (numeric(0, 16)) {
                        chop = false;
                        break;
                    }
                    continue;
                }
            } else if (e >= '0' && e <= '7') {
                if (numeric(uint(e - '0'), 8)) {
                    chop = false;
                    break;
                }
                continue;
            } else if (e == '\n' || e == '\r') {
                // An escaped line end, of either kind or both, is dropped.
                if (i < n && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != e) ++i;
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopTrailingBlanks(text, chopLimit);
            elements << text;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < n && bytes[j] != '\\' && bytes[j] != '"' && bytes[j] != ',')
                ++j;
            text += fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    if (chop && !quoted) ChopTrailingBlanks(text, chopLimit);
    elements << text;
    return elements;
}

// Whether a value's spelling, written on a line of its own, ends there: no
// quote left open, no escape at its end or of a line end.
bool EndsWithItsLine(QByteArrayView spelling) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < spelling.size(); ++i) {
        if (spelling[i] == '\\') {
            // An escaped line end joins with the one written after it.
            if (++i == spelling.size() || spelling[i] == '\r' || spelling[i] == '\n') return false;
        } else if (spelling[i] == '"') {
            inQuotes = !inQuotes;
        }
    }
    return !inQuotes;
}

// The text of a value: its elements joined by commas, each with the "@@" of
// a text that starts with '@' undone. Nothing is ever read as a typed value.
QString ValueText(QByteArrayView bytes) {
    QStringList elements = UnescapeValue(bytes);
    for (QString& e : elements)
        if (e.startsWith(QLatin1String("@@"))) e.remove(0, 1);
    return elements.join(QLatin1Char(','));
}

// A text as Qt's writer spells it.
void EscapeText(const QString& value, QByteArray& out) {
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    bool needsQuotes = false, escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar qc = text[i];
        const uint c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        // An '@' after leading blanks is text to every reader, but the
        // check of the file takes it for a typed value: spelt as an escape,
        // the store never refuses what it wrote.
        if (c == '@' && i > 0 && text.left(i).trimmed().isEmpty()) {
            out += "\\x40";
            escapeNextIfDigit = true;
            continue;
        }
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            // A surrogate without its other half (a "\\xd800" of the file)
            // has no UTF-8: escaped, it reads back as it was.
            const bool lone =
                (qc.isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) ||
                (qc.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()));
            if (c <= 0x1F || lone) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfDigit = true;
            } else {
                out += toUtf8(QStringView(&qc, 1));
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace

SettingsText SettingsText::Parse(const QByteArray& bytes) {
    // The lines of each section, merged where a section comes twice.
    std::map<QString, std::vector<Line>> sections;
    std::vector<Line>* current = &sections[QString()];
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    Line line;
    while (ReadLine(bytes, pos, line)) {
        if (bytes[line.start] != '[') {
            current->push_back(line);
            continue;
        }
        qsizetype close = bytes.indexOf(']', line.start);
        if (close < 0 || close >= line.start + line.length) close = line.start + line.length;
        const QByteArray name = bytes.mid(line.start + 1, close - line.start - 1).trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0)
            current = &sections[QString()];
        else if (name.compare("%general", Qt::CaseInsensitive) == 0)
            current = &sections[QString::fromLatin1(name.mid(1)) + u'/'];
        else
            current = &sections[UnescapeKey(name) + u'/'];
    }

    // Section by section in the order of their names, as Qt's reader takes
    // them: of a key given twice, the last wins.
    SettingsText store;
    for (const auto& [prefix, lines] : sections) {
        for (const Line& l : lines) {
            if (l.equals < 0) continue;
            qsizetype keyEnd = l.equals;
            while (keyEnd > l.start && (bytes[keyEnd - 1] == ' ' || bytes[keyEnd - 1] == '\t'))
                --keyEnd;
            const QString key =
                prefix + UnescapeKey(QByteArrayView(bytes).sliced(l.start, keyEnd - l.start));
            QByteArrayView spelling =
                QByteArrayView(bytes).sliced(l.equals + 1, l.start + l.length - l.equals - 1);
            // The blanks before a value never count; Qt's writer drops them.
            while (!spelling.isEmpty() && (spelling[0] == ' ' || spelling[0] == '\t'))
                spelling = spelling.sliced(1);
            // A spelling whose quote stays open, or that ends in an escape,
            // would take the lines written after it into its value: it is
            // written back as Qt would spell its text.
            std::optional<QByteArray> kept;
            if (EndsWithItsLine(spelling)) kept = spelling.toByteArray();
            store.m_entries[key] = Entry{ValueText(spelling), kept};
        }
    }
    return store;
}

std::optional<QString> SettingsText::Value(const QString& key) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    return it->second.text;
}

void SettingsText::Set(const QString& key, const QString& text) {
    m_entries[key] = Entry{text, std::nullopt};
}

QByteArray SettingsText::Serialise() const {
    // Sections and their keys in the order of their names, as Qt writes them.
    std::map<QString, std::map<QString, const Entry*>> sections;
    for (const auto& [full, entry] : m_entries) {
        // A section whose name starts with '/' ("[/Layout]") holds keys no
        // reader finds; split at its first slash, it would come back as
        // keys of the root that every reader finds.
        const qsizetype slash = full.indexOf(u'/', 1);
        if (slash < 0)
            sections[QString()][full] = &entry;
        else
            sections[full.left(slash)][full.mid(slash + 1)] = &entry;
    }
    QByteArray out;
    for (const auto& [section, keys] : sections) {
        QByteArray header;
        EscapeKey(section, header);
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        if (!out.isEmpty()) out += '\n';
        out += header + '\n';
        for (const auto& [key, entry] : keys) {
            EscapeKey(key, out);
            out += '=';
            // A spelling that would look typed once its key is escaped
            // ("#k=@Variant(...)" becomes "%23k=...") is spelt anew, as text.
            if (entry->spelling && !HoldsForeignValue("k=" + *entry->spelling))
                out += *entry->spelling;
            else
                EscapeText(entry->text, out);
            out += '\n';
        }
    }
    return out;
}

} // namespace platform
