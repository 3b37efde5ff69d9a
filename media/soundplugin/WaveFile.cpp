/*
 * Turns a wave file into 16-bit mono samples. ReadWaveFile loads a regular file of limited size
 * and hands the bytes to DecodeWave, which walks the chunks, checks the format chunk and passes
 * the data chunk to ToStreamFormat for mixing and resampling. A refusal at any stage comes back as
 * an empty optional.
 */
#include "media/soundplugin/WaveFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sound {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;
constexpr int MaxChannels = 8;
constexpr int MinRate = 1000, MaxRate = 384000;

// Lowest byte first: the bytes 22 56 (hex) give 0x5622, which is 22050. The loop starts at the top
// byte, so each shift makes room for the next lower one.
uint32_t Le(const char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
}

struct Format {
    int channels = 0, rate = 0, bits = 0;
};

// One sample of `bits` as a value in the 16-bit range.
int SampleAt(const char* p, int bits) {
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
        return (static_cast<int>(static_cast<uint8_t>(*p)) - 128) << 8;
    case 16:
        return static_cast<int16_t>(Le(p, 2));
    case 24:
        // The shift up brings the sign bit to the top; the shift down drops the lowest byte and
        // keeps the sign.
        return static_cast<int32_t>(Le(p, 3) << 8) >> 16;
    default:
        return static_cast<int32_t>(Le(p, 4)) >> 16;
    }
}

Samples ToStreamFormat(const Format& f, const char* data, size_t bytes) {
    const size_t frameBytes = static_cast<size_t>(f.channels) * (f.bits / 8);
    // Only as many frames as make the longest sound kept.
    const size_t frames = std::min<uint64_t>(
        bytes / frameBytes,
        (static_cast<uint64_t>(MaxSoundSamples) * f.rate + StreamRate - 1) / StreamRate);
    Samples mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < f.channels; ++c)
            sum += SampleAt(data + i * frameBytes + c * (f.bits / 8), f.bits);
        // The mean stays within 16 bits, and an int has ample room for the sum of eight full-scale
        // channels.
        mono[i] = static_cast<int16_t>(sum / f.channels);
    }
    if (f.rate == StreamRate || frames == 0) return mono;

    // Linear interpolation: these are short effects, not music.
    const size_t outFrames =
        std::min<uint64_t>(MaxSoundSamples, std::max<uint64_t>(1, static_cast<uint64_t>(frames) *
                                                                      StreamRate / f.rate));
    // 100 frames at 44100 give 50 samples. The minimum of 1 keeps a very short sound of a high
    // rate from vanishing.
    Samples out(outFrames);
    for (size_t j = 0; j < outFrames; ++j) {
        const double at = static_cast<double>(j) * f.rate / StreamRate;
        // At 11025, output sample 1 falls at 0.5, halfway between frames 0 and 1. The last frame
        // has no successor and is paired with itself.
        const size_t i = std::min(static_cast<size_t>(at), frames - 1);
        const size_t next = std::min(i + 1, frames - 1);
        const double t = at - static_cast<double>(i);
        out[j] = static_cast<int16_t>(mono[i] + (mono[next] - mono[i]) * t);
    }
    return out;
}

} // namespace

std::optional<Samples> DecodeWave(QByteArrayView file) {
    const char* p = file.data();
    const size_t size = static_cast<size_t>(file.size());
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<Format> format;
    for (size_t at = 12; at + 8 <= size;) {
        const char* id = p + at;
        const size_t length = Le(p + at + 4, 4);
        const size_t body = at + 8;
        // A data chunk cut short by the end of the file plays what is there.
        const size_t available = std::min(length, size - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (available < 16) return std::nullopt;
            const char* f = p + body;
            uint16_t tag = static_cast<uint16_t>(Le(f, 2));
            // An extensible tag with no room for the sub-format stays as it is and is refused
            // below.
            if (tag == FormatExtensible && available >= 26)
                tag = static_cast<uint16_t>(Le(f + 24, 2)); // the sub-format's first field
            Format got{static_cast<int>(Le(f + 2, 2)), static_cast<int>(Le(f + 4, 4)),
                       static_cast<int>(Le(f + 14, 2))};
            const bool bitsOk = got.bits == 8 || got.bits == 16 || got.bits == 24 || got.bits == 32;
            if (tag != FormatPcm || got.channels < 1 || got.channels > MaxChannels ||
                got.rate < MinRate || got.rate > MaxRate || !bitsOk)
                return std::nullopt;
            format = got;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // Samples mean nothing without their format, so a data chunk ahead of the format chunk
            // refuses the file.
            if (!format) return std::nullopt;
            return ToStreamFormat(*format, p + body, available);
        }
        if (length > size - body) break;
        at = body + length + (length & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<Samples> ReadWaveFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    struct stat st {};
    // Checked on the open descriptor, so the file tested is the file read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxWaveFileBytes;
    if (ok) {
        // Read to the end, up to one byte past the limit: a file that grows
        // after the check is still held to it.
        bytes.resize(static_cast<qsizetype>(MaxWaveFileBytes) + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n =
                ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Zero is the end of the file; a negative count is a read error and discards what
                // was read.
                ok = n == 0;
                break;
            }
            got += n;
        }
        ok = ok && got <= MaxWaveFileBytes;
        bytes.resize(got);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return DecodeWave(bytes);
}

} // namespace sound
