#pragma once
// Wave files decoded into the one format the sound stream plays: 16-bit
// mono samples at StreamRate. Everything the stream needs is in memory
// before a sound is asked for.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace sound {

constexpr int StreamRate = 22050;
// The sound set's files are about 5 kB; a file larger than this is not a
// sound effect and is not read.
constexpr qint64 MaxWaveFileBytes = 1 << 20;

// The longest sound kept: a small file of a low rate would otherwise grow
// many times over when resampled.
constexpr size_t MaxSoundSamples = 10 * StreamRate;

using Samples = std::vector<int16_t>;

// PCM of 8, 16, 24 or 32 bits, any number of channels and any common rate,
// mixed down to mono and resampled, its first MaxSoundSamples kept. Nothing
// for anything else.
std::optional<Samples> DecodeWave(QByteArrayView file);

// Reads and decodes the file at path. Nothing when it is no regular file
// (a FIFO or a device is never opened for a blocking read), when it is
// larger than MaxWaveFileBytes or does not decode.
std::optional<Samples> ReadWaveFile(const QString& path);

} // namespace sound
