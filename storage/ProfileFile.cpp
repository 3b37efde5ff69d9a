/*
 * Finds or sets one value in a profile held as bytes. Lines splits the bytes, Parse sorts each
 * line into section, key or other, and FindValue and WithValue both walk the lines from the start,
 * tracking whether they are inside the wanted section. Lines and Parsed hold only views into the
 * caller's bytes, so those must stay alive and unchanged during a walk; both functions return
 * copies of their own.
 */
#include "storage/ProfileFile.h"

namespace profile {

bool IsBlank(char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == '\x1A';
}

QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    // The test against b stops this loop on all-blank text, which gives an empty view.
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.sliced(b, e - b);
}

namespace {

bool SameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the file: its text [begin, end) and where the next line starts.
struct Line {
    // next equals end only for a last line without a line end.
    qsizetype begin = 0, end = 0, next = 0;
    bool HasLineEnd() const { return next > end; }
};

class Lines {
  public:
    explicit Lines(QByteArrayView file) : m_file(file) {}
    bool Next(Line& line) {
        // A line end at the very end of the file opens no further empty line: "a\r\nb" gives [0,1)
        // with next 3, then [3,4) with next 4.
        if (m_pos >= m_file.size()) return false;
        const char* data = m_file.data();
        const qsizetype n = m_file.size();
        qsizetype e = m_pos;
        while (e < n && data[e] != '\n' && data[e] != '\r')
            ++e;
        line.begin = m_pos;
        line.end = e;
        // CR LF counts as one line end, so next never points between the two and an insertion
        // there cannot split them.
        if (e < n && data[e] == '\r' && e + 1 < n && data[e + 1] == '\n')
            line.next = e + 2;
        else
            line.next = e < n ? e + 1 : e;
        m_pos = line.next;
        return true;
    }

  private:
    QByteArrayView m_file;
    qsizetype m_pos = 0;
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QByteArrayView name;  // section or key name, trimmed
    QByteArrayView value; // key lines: after the first '=', trimmed
};

Parsed Parse(QByteArrayView text) {
    Parsed p;
    const QByteArrayView t = Trimmed(text);
    if (t.isEmpty() || t[0] == ';') return p;
    if (t[0] == '[') {
        // Without a ']' the line falls through to the key test, so "[a=1" is a key named "[a".
        const qsizetype close = t.lastIndexOf(']');
        if (close > 0) {
            p.kind = Kind::Section;
            p.name = Trimmed(t.sliced(1, close - 1));
            return p;
        }
    }
    const qsizetype eq = t.indexOf('=');
    if (eq < 0) return p;
    p.kind = Kind::Key;
    p.name = Trimmed(t.first(eq));
    p.value = Trimmed(t.sliced(eq + 1));
    return p;
}

QByteArrayView Unquoted(QByteArrayView v) {
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v[v.size() - 1] == v[0])
        return v.sliced(1, v.size() - 2);
    return v;
}

} // namespace

std::optional<QByteArray> FindValue(QByteArrayView file, QByteArrayView section,
                                    QByteArrayView key) {
    section = Trimmed(section);
    key = Trimmed(key);
    if (key.isEmpty()) return std::nullopt;
    Lines lines(file);
    Line line;
    bool inSection = false, sectionSeen = false;
    while (lines.Next(line)) {
        const Parsed p = Parse(file.sliced(line.begin, line.end - line.begin));
        if (p.kind == Kind::Section) {
            if (sectionSeen) break; // only the first section of that name counts
            inSection = SameName(p.name, section);
            sectionSeen = inSection;
        } else if (inSection && p.kind == Kind::Key && SameName(p.name, key)) {
            QByteArrayView v = Unquoted(p.value);
            // The quotes go first: cutting at the NUL before that would lose the closing quote and
            // leave the opening one in the value.
            const qsizetype nul = v.indexOf('\0');
            if (nul >= 0) v = v.first(nul);
            return v.toByteArray();
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> WithValue(QByteArrayView file, QByteArrayView section, QByteArrayView key,
                                    QByteArrayView value) {
    section = Trimmed(section);
    key = Trimmed(key);
    auto hasLineBreak = [](QByteArrayView t) { return t.contains('\r') || t.contains('\n'); };
    // A line break would let one value add lines of its own, even a new section.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return std::nullopt;
    if (key.isEmpty() || key.contains('=') || key[0] == ';' || key[0] == '[') return std::nullopt;

    QByteArray keyLine = key.toByteArray() + '=' + value.toByteArray();

    Lines lines(file);
    Line line;
    bool inSection = false;
    // A new key goes after this line, ahead of the blank lines before the next section: in
    // "[A]\r\nx=1\r\n\r\n[B]" it goes in at offset 10.
    std::optional<Line> lastNonBlank; // of the target section, its header included
    while (lines.Next(line)) {
        const QByteArrayView text = file.sliced(line.begin, line.end - line.begin);
        const Parsed p = Parse(text);
        if (p.kind == Kind::Section) {
            if (inSection) break;
            inSection = SameName(p.name, section);
            if (inSection) lastNonBlank = line;
        } else if (inSection) {
            if (p.kind == Kind::Key && SameName(p.name, key)) {
                // Keep the key as the file spells it.
                keyLine = p.name.toByteArray() + '=' + value.toByteArray();
                QByteArray out;
                out.reserve(file.size() + keyLine.size());
                out.append(file.first(line.begin));
                out.append(keyLine);
                // Resuming at line.end rather than line.next keeps the line's own ending,
                // whichever kind it is.
                out.append(file.sliced(line.end));
                return out;
            }
            if (!Trimmed(text).isEmpty()) lastNonBlank = line;
        }
    }

    QByteArray out;
    if (lastNonBlank) {
        // After the section's last non-blank line.
        const Line& after = *lastNonBlank;
        out.reserve(file.size() + keyLine.size() + 4);
        out.append(file.first(after.next));
        // Only the file's last line can lack an ending; without this the new key would run on from
        // it.
        if (!after.HasLineEnd()) out.append("\r\n");
        out.append(keyLine).append("\r\n");
        out.append(file.sliced(after.next));
        return out;
    }
    // The 8 bytes are the two brackets and up to three CR LF pairs.
    out.reserve(file.size() + section.size() + keyLine.size() + 8);
    out.append(file);
    if (!file.isEmpty() && file.back() != '\n' && file.back() != '\r') out.append("\r\n");
    out.append('[').append(section.toByteArray()).append("]\r\n");
    out.append(keyLine).append("\r\n");
    return out;
}

} // namespace profile
