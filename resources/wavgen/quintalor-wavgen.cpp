// quintalor-wavgen <folder>: synthesises the sound set SOUND/BET/NN.WAV.
//
// The sound calls of the game reach 00 to 10 in play, and one number plays
// several roles (08 is the fourth card of a deal and each unit counted into
// the credit; 10 the fifth card, a hold change and a gamble step), so every
// number is one card sound at its own pitch. 11 to 20 continue the scale,
// so that an unusual call order still finds a card sound rather than the
// system sound.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr int LastNumber = 20;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

struct Noise {
    uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2.0 - 1.0;
    }
};

// A band-pass biquad; its centre may move from sample to sample.
struct BandPass {
    double q;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x, double centre) {
        const double w = 2 * Pi * centre / Rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Samples Silence(double ms) {
    return Samples(size_t(ms * Rate / 1000), 0.0);
}

// A decaying ring of a few partials at sample offset start.
void AddRing(Samples& s, double startMs, double freq, double decayMs, double gain,
             const std::vector<double>& partials) {
    const size_t start = size_t(startMs * Rate / 1000);
    for (size_t i = start; i < s.size(); ++i) {
        const double t = double(i - start) / Rate;
        const double env = std::exp(-t * 1000 / decayMs);
        if (env < 1e-4) break;
        double v = 0;
        for (size_t k = 0; k < partials.size(); ++k)
            v += partials[k] * std::sin(2 * Pi * freq * (1 + k * 1.47) * t);
        s[i] += gain * env * v;
    }
}

// A burst of band-passed noise whose centre sweeps from f0 to f1.
void AddBurst(Samples& s, Noise& noise, double startMs, double lengthMs, double f0, double f1,
              double gain, double q) {
    BandPass bp{q};
    const size_t start = size_t(startMs * Rate / 1000);
    const size_t length = size_t(lengthMs * Rate / 1000);
    for (size_t i = 0; i < length && start + i < s.size(); ++i) {
        const double f = double(i) / length;
        const double env = std::min(1.0, f * 12) * std::pow(1 - f, 2.2);
        s[start + i] += gain * env * bp.Run(noise.Next(), f0 + (f1 - f0) * f);
    }
}

// The pitch of sound n: a major scale climbing from G4 at 00, so that
// every run of numbers the game plays (a deal 02, 04, 06, 08, 10; a draw's
// backs 01, 02, 03 and cards 04, 05, 06) rises step by step.
double PitchOf(int number) {
    static constexpr int Major[7] = {0, 2, 4, 5, 7, 9, 11};
    const int semitones = 12 * (number / 7) + Major[number % 7];
    return 392.0 * std::pow(2.0, semitones / 12.0);
}

// Every number is the same card sound: the snap of a card, then a short
// tuned tick at the number's pitch. One family serves all the roles a
// number plays (card, bet, hold, draw, gamble step, counted unit).
Samples CardSound(Noise& noise, int number) {
    const double pitch = PitchOf(number);
    Samples s = Silence(110);
    AddBurst(s, noise, 0, 26, 2000 + pitch * 0.5, 4600 + pitch * 0.5, 1.4, 1.2);
    AddRing(s, 3, pitch, 34, 0.8, {1.0, 0.22, 0.08});
    return s;
}

void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void Put32(std::FILE* f, uint32_t v) {
    Put16(f, uint16_t(v));
    Put16(f, uint16_t(v >> 16));
}

bool WriteWave(const std::string& path, Samples s) {
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    // Short fades keep the ends free of clicks.
    const size_t fade = std::min<size_t>(s.size() / 4, Rate / 500);
    for (size_t i = 0; i < fade; ++i) {
        s[i] *= double(i) / fade;
        s[s.size() - 1 - i] *= double(i) / fade;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = uint32_t(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1); // PCM
    Put16(f, 1); // mono
    Put32(f, Rate);
    Put32(f, Rate * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (double v : s)
        Put16(f, uint16_t(int16_t(std::lround(v / peak * 0.7 * 32767))));
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quintalor-wavgen <folder>\n");
        return 2;
    }
    for (int n = 0; n <= LastNumber; ++n) {
        Noise noise{uint32_t(0x9E3779B9u * (n + 1))};
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.WAV", n);
        const std::string path = std::string(argv[1]) + name;
        if (!WriteWave(path, CardSound(noise, n))) {
            std::fprintf(stderr, "quintalor-wavgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
