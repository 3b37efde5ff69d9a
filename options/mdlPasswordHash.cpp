#include "options/mdlPasswordHash.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <cstring>
#include <sodium.h>

namespace {

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The typed text as UTF-8 that wipes itself when it goes out of scope.
class SecretBytes {
  public:
    explicit SecretBytes(const QString& text) : m_bytes(text.toUtf8()) {}
    ~SecretBytes() {
        if (!m_bytes.isEmpty()) sodium_memzero(m_bytes.data(), size_t(m_bytes.size()));
    }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return (unsigned long long)m_bytes.size(); }

  private:
    QByteArray m_bytes;
};

const QString Argon2idPrefix = QStringLiteral("$argon2id$");
const QString Argon2iPrefix = QStringLiteral("$argon2i$");

// The parameters HashPassword writes (19 is the version libsodium writes).
// The stored hash sets the cost of its check, so only a hash made with these
// is checked at all: an edited "t=" or "m=" would make every check take
// seconds, gigabytes or forever.
const QString WrittenParameters = QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=1$")
                                      .arg(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)
                                      .arg(crypto_pwhash_OPSLIMIT_INTERACTIVE);

} // namespace

QString HashPassword(const QString& password) {
    if (!SodiumReady()) return QString();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    const SecretBytes bytes(password);
    if (crypto_pwhash_str(out.data(), bytes.data(), bytes.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out.data());
}

bool IsHashedPassword(const QString& stored) {
    if (stored.size() >= int(crypto_pwhash_STRBYTES)) return false;
    return stored.startsWith(Argon2idPrefix) || stored.startsWith(Argon2iPrefix);
}

bool VerifyHashedPassword(const QString& typed, const QString& stored) {
    if (!IsHashedPassword(stored) || !stored.startsWith(WrittenParameters) || !SodiumReady())
        return false;
    // The verifier reads a NUL-terminated text of at most STRBYTES bytes.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const QByteArray latin = stored.toLatin1();
    std::memcpy(hash.data(), latin.constData(), size_t(latin.size()));
    const SecretBytes bytes(typed);
    return crypto_pwhash_str_verify(hash.data(), bytes.data(), bytes.size()) == 0;
}
