// The sound set decoded into the stream's format, and what becomes of a
// sound between the game asking for it and the output stream.

#include "media/soundplugin/PulseSoundStream.h"
#include "media/soundplugin/SoundStream.h"
#include "media/soundplugin/WaveFile.h"
#include "tests/support/TestFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using sound::Samples;

namespace {

// Builds small wave files byte by byte and checks what DecodeWave, ReadWaveFile and SoundCache
// make of them. The stream tests use RecordedStream, whose Write only collects the samples, and
// call Opened and Failed themselves, so each change from Opening to open or Unavailable happens at
// a chosen moment without an audio server. The last test runs the real PulseSoundStream against a
// socket that is absent or hangs up.
void Put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
// The low half goes first, as wave files are little-endian: 0x00010002 becomes 02 00 01 00.
void Put32(QByteArray& b, uint32_t v) {
    Put16(b, int(v & 0xFFFF));
    Put16(b, int(v >> 16));
}

// A wave file: the fmt chunk from its fields, then extra chunks, then data.
QByteArray Wave(int tag, int channels, int rate, int bits, const QByteArray& data,
                const QByteArray& before = {}) {
    QByteArray fmt;
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, uint32_t(rate));
    Put32(fmt, uint32_t(rate * channels * bits / 8));
    Put16(fmt, channels * bits / 8);
    Put16(fmt, bits);
    // The 22 counts the bytes after it: 2 for the valid bits, 4 for the speaker mask and 16 for
    // the sub-format, whose first two bytes hold the tag 1. The chunk grows from 16 to 40 bytes.
    if (tag == 0xFFFE) { // the extensible form: its sub-format says PCM
        Put16(fmt, 22);
        Put16(fmt, bits);
        Put32(fmt, 0);
        Put16(fmt, 1);
        fmt.append(14, '\0');
    }
    QByteArray body = "WAVEfmt ";
    Put32(body, uint32_t(fmt.size()));
    body += fmt + before + "data";
    Put32(body, uint32_t(data.size()));
    body += data;
    QByteArray file = "RIFF";
    // The length leaves out the eight bytes of RIFF and the length itself. With a plain fmt chunk
    // and 4 bytes of data it is 40, and the file has 48.
    Put32(file, uint32_t(body.size()));
    return file + body;
}

// Negative values go in as two's complement: -200 is 0xFF38 and is stored as 38 FF.
QByteArray Pcm16(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        Put16(b, v);
    return b;
}

// Records what reaches the stream; the test opens or fails it.
class RecordedStream : public sound::SoundStream {
  public:
    using SoundStream::Failed;
    using SoundStream::Opened;
    // One entry for each Write, so the size tells how often something was played.
    std::vector<Samples> written;

  protected:
    void Write(const Samples& samples) override { written.push_back(samples); }
};

// A sound is a shared pointer to samples that no longer change, which is why a null one can be
// passed to Play as well.
sound::Sound Of(Samples s) {
    return std::make_shared<const Samples>(std::move(s));
}

// A socket where a server should be that hangs up on whoever connects:
// the client learns of it only after connecting.
class HangingUpServer {
  public:
    explicit HangingUpServer(const QString& path) {
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // The socket listens before the constructor returns, so a client can connect even if the
        // thread has not reached accept yet.
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_fd, 4) != 0)
            qFatal("no socket for the test server");
        m_thread = std::thread([fd = m_fd] {
            for (int client; (client = accept(fd, nullptr, nullptr)) >= 0;)
                close(client);
        });
    }
    ~HangingUpServer() {
        // The order matters: shutdown wakes the thread out of accept, join waits for it to end,
        // and only then is the descriptor closed. Closed earlier, its number could be given to
        // another file while the thread still used it.
        shutdown(m_fd, SHUT_RDWR); // ends the accept
        m_thread.join();
        close(m_fd);
    }

  private:
    int m_fd = -1;
    std::thread m_thread;
};

} // namespace

class TestSoundStream : public QObject {
    Q_OBJECT
  private slots:
    void decodes_data();
    void decodes();
    void resamplesToTheStreamRate();
    void refuses_data();
    void refuses();
    void readsOnlyRegularFilesOfBoundedSize();
    void cacheReadsAFileOnce();
    void soundAskedForWhileOpeningPlaysWhenOpen();
    void soundsPlayAtOnceWhenOpen();
    void unavailableStreamStaysSilent();
    void noAudioServerIsKnownSoonAndStaysSilent_data();
    void noAudioServerIsKnownSoonAndStaysSilent();
};

void TestSoundStream::decodes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Samples>("samples");
    const Samples three{100, -200, 32767};
    QTest::newRow("16-bit mono") << Wave(1, 1, 22050, 16, Pcm16({100, -200, 32767})) << three;
    // Each byte less 128, times 256: 0x80 gives 0, 0x00 gives -32768 and 0xFF gives 127 * 256 =
    // 32512.
    QTest::newRow("8-bit, unsigned around 128")
        << Wave(1, 1, 22050, 8, QByteArray("\x80\x00\xff", 3)) << Samples{0, -32768, 32512};
    // Each pair is averaged: (100 + 300) / 2 = 200 and (-1000 + 0) / 2 = -500.
    QTest::newRow("stereo mixed down")
        << Wave(1, 2, 22050, 16, Pcm16({100, 300, -1000, 0})) << Samples{200, -500};
    // The lowest byte comes first and is dropped: 00 34 12 leaves 0x1234, and 00 00 80 leaves
    // 0x8000, which is -32768.
    QTest::newRow("24-bit keeps the top 16")
        << Wave(1, 1, 22050, 24, QByteArray("\x00\x34\x12\x00\x00\x80", 6))
        << Samples{0x1234, -32768};
    // The lower half is cut off, not rounded: 0x1234FFFF stays 0x1234.
    QTest::newRow("32-bit keeps the top 16")
        << Wave(1, 1, 22050, 32, QByteArray("\xff\xff\x34\x12", 4)) << Samples{0x1234};
    QTest::newRow("extensible PCM")
        << Wave(0xFFFE, 1, 22050, 16, Pcm16({100, -200, 32767})) << three;
    // The chunk gives its length as 3 but takes up 4 bytes. A decoder that skipped only 3 would
    // look for the data chunk one byte too early.
    QByteArray odd = "LIST";
    Put32(odd, 3);
    odd += QByteArray("abc\0", 4); // three bytes and the pad byte
    QTest::newRow("odd chunk before the data, padded")
        << Wave(1, 1, 22050, 16, Pcm16({100, -200, 32767}), odd) << three;
    // The data chunk still claims 6 bytes where 3 are left. That is accepted for data, while a fmt
    // chunk running past the end is refused.
    QByteArray cut = Wave(1, 1, 22050, 16, Pcm16({100, -200, 32767}));
    cut.chop(3); // the last sample and half of the one before
    QTest::newRow("data cut short plays what is whole") << cut << Samples{100};
}

void TestSoundStream::decodes() {
    QFETCH(QByteArray, file);
    QFETCH(Samples, samples);
    const auto got = sound::DecodeWave(file);
    // Checked first because reading an empty optional is undefined.
    QVERIFY(got);
    QCOMPARE(*got, samples);
}

void TestSoundStream::resamplesToTheStreamRate() {
    // A ramp at twice the stream's rate: every other sample, half as many.
    QByteArray ramp;
    for (int i = 0; i < 1000; ++i)
        Put16(ramp, i * 10);
    const auto got = sound::DecodeWave(Wave(1, 1, 2 * sound::StreamRate, 16, ramp));
    QVERIFY(got);
    QCOMPARE(got->size(), size_t(500));
    QCOMPARE((*got)[0], int16_t(0));
    // Output sample 250 comes from input sample 500, whose value is 500 * 10.
    QCOMPARE((*got)[250], int16_t(5000));
    // At half the rate every sample gains one between it and the next.
    const auto slow = sound::DecodeWave(Wave(1, 1, sound::StreamRate / 2, 16, Pcm16({0, 1000})));
    QVERIFY(slow);
    // 500 lies midway between the two samples. The last sample has no next one to lean towards, so
    // it is repeated.
    QCOMPARE(*slow, (Samples{0, 500, 1000, 1000}));
    // Twenty seconds at a low rate keep the first ten, not twenty-two times the file.
    const auto longer = sound::DecodeWave(Wave(1, 1, 1000, 8, QByteArray(20000, '\x90')));
    QVERIFY(longer);
    QCOMPARE(longer->size(), sound::MaxSoundSamples);
    // 0x90 less 0x80 is 0x10, times 256 is 0x1000. A real value at the very end shows that the
    // sound was cut there and not filled up with silence.
    QCOMPARE(longer->back(), int16_t(0x1000));
    const auto atRate =
        sound::DecodeWave(Wave(1, 1, sound::StreamRate, 8, QByteArray(300000, '\x90')));
    QVERIFY(atRate);
    QCOMPARE(atRate->size(), sound::MaxSoundSamples);
}

void TestSoundStream::refuses_data() {
    QTest::addColumn<QByteArray>("file");
    // Sound data, so that each row built on it is refused for its one fault alone.
    const QByteArray data = Pcm16({1, 2});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no RIFF") << QByteArray("RIFX") + Wave(1, 1, 22050, 16, data).mid(4);
    QTest::newRow("floating point") << Wave(3, 1, 22050, 32, data);
    QTest::newRow("compressed") << Wave(2, 1, 22050, 4, data);
    QTest::newRow("no channels") << Wave(1, 0, 22050, 16, data);
    QTest::newRow("twelve bits") << Wave(1, 1, 22050, 12, data);
    QTest::newRow("rate 0") << Wave(1, 1, 0, 16, data);
    QByteArray noFmt = "RIFF";
    // 16 is the 8 bytes of WAVEdata, 4 for the data length and 4 for the two samples.
    Put32(noFmt, 16);
    noFmt += "WAVEdata";
    Put32(noFmt, 4);
    noFmt += data;
    QTest::newRow("data before any fmt") << noFmt;
    QByteArray huge = Wave(1, 1, 22050, 16, data);
    // The length stands at byte 16, after RIFF, its length, WAVE and the fmt name. Added to the
    // chunk's start at 20 in 32 bits, it would wrap round to 19 and seem to fit.
    huge.replace(16, 4, QByteArray("\xff\xff\xff\xff", 4)); // fmt's length past the end
    QTest::newRow("chunk longer than the file") << huge;
}

void TestSoundStream::refuses() {
    QFETCH(QByteArray, file);
    QVERIFY(!sound::DecodeWave(file));
}

void TestSoundStream::readsOnlyRegularFilesOfBoundedSize() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray wave = Wave(1, 1, 22050, 16, Pcm16({7, 8}));
    const QString plain = WriteBytes(dir.filePath("00.WAV"), wave);
    QCOMPARE(sound::ReadWaveFile(plain), std::optional<Samples>(Samples{7, 8}));

    // A link to a regular file is followed; what counts is the file it leads to.
    const QString link = dir.filePath("01.WAV");
    QVERIFY(QFile::link(plain, link));
    QCOMPARE(sound::ReadWaveFile(link), std::optional<Samples>(Samples{7, 8}));

    // A FIFO with no writer would block a plain open for ever.
    const QString fifo = dir.filePath("02.WAV");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sound::ReadWaveFile(fifo));
    QVERIFY(clock.elapsed() < 1000);

    QVERIFY(!sound::ReadWaveFile(dir.path()));
    QVERIFY(!sound::ReadWaveFile(dir.filePath("none.WAV")));

    // The limit itself reads; a byte more does not.
    const qsizetype room = sound::MaxWaveFileBytes - (wave.size() - 4); // its header
    // The header takes 44 bytes, the 48 of the first file less its two samples, so this file comes
    // out at exactly the limit.
    QByteArray big = Wave(1, 1, 22050, 16, QByteArray(room, '\0'));
    QCOMPARE(big.size(), qsizetype(sound::MaxWaveFileBytes));
    QVERIFY(sound::ReadWaveFile(WriteBytes(dir.filePath("03.WAV"), big)));
    big = Wave(1, 1, 22050, 16, QByteArray(room + 1, '\0'));
    QVERIFY(!sound::ReadWaveFile(WriteBytes(dir.filePath("04.WAV"), big)));
}

void TestSoundStream::cacheReadsAFileOnce() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("05.WAV");
    sound::SoundCache cache;
    // A failed read must not be remembered, or the Get after the file is written would fail too.
    QVERIFY(!cache.Get(path)); // not there yet: asked again later
    WriteBytes(path, Wave(1, 1, 22050, 16, Pcm16({1, 2})));
    const sound::Sound first = cache.Get(path);
    QVERIFY(first);
    QCOMPARE(*first, (Samples{1, 2}));
    WriteBytes(path, Wave(1, 1, 22050, 16, Pcm16({3})));
    // This compares the pointers, not the samples: the cache hands out the same object although
    // the file now holds other data.
    QCOMPARE(cache.Get(path), first);
}

void TestSoundStream::soundAskedForWhileOpeningPlaysWhenOpen() {
    RecordedStream stream;
    QCOMPARE(stream.CurrentState(), sound::SoundStream::State::Opening);
    stream.Play(Of({1}));
    stream.Play(Of({2, 2})); // the later one replaces it, as when open
    QVERIFY(stream.written.empty());
    stream.Opened();
    // Only one sound is held while the stream opens, so the first one is never written.
    QCOMPARE(stream.written, (std::vector<Samples>{{2, 2}}));
    stream.Opened(); // told twice: nothing played twice
    QCOMPARE(stream.written.size(), size_t(1));
}

void TestSoundStream::soundsPlayAtOnceWhenOpen() {
    RecordedStream stream;
    stream.Opened();
    QVERIFY(stream.written.empty());
    stream.Play(Of({3}));
    stream.Play(nullptr); // a file that did not decode: nothing
    stream.Play(Of({4}));
    QCOMPARE(stream.written, (std::vector<Samples>{{3}, {4}}));
}

void TestSoundStream::unavailableStreamStaysSilent() {
    RecordedStream opening;
    opening.Play(Of({1}));
    // Failing drops the sound being held, and Unavailable is final: neither Opened nor a new Play
    // brings the stream back.
    opening.Failed();
    opening.Opened(); // too late: it stays silent
    opening.Play(Of({2}));
    QVERIFY(opening.written.empty());
    QCOMPARE(opening.CurrentState(), sound::SoundStream::State::Unavailable);

    RecordedStream open;
    open.Opened();
    open.Failed(); // the server went away
    open.Play(Of({3}));
    QVERIFY(open.written.empty());
}

void TestSoundStream::noAudioServerIsKnownSoonAndStaysSilent_data() {
    QTest::addColumn<bool>("hangsUp");
    QTest::newRow("no socket") << false;
    QTest::newRow("a socket that hangs up") << true;
}

void TestSoundStream::noAudioServerIsKnownSoonAndStaysSilent() {
    QFETCH(bool, hangsUp);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString socketPath = dir.filePath("native");
    // Declared before the stream so that it is destroyed after it, and the server stays up as long
    // as the stream exists.
    std::optional<HangingUpServer> server;
    if (hangsUp) server.emplace(socketPath);
    // Set before the stream is made, so that the PulseAudio client goes to this socket and not to
    // the server of the desktop.
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + socketPath));
    sound::PulseSoundStream stream;
    stream.PlayNow(Of({1}));
    // The failure arrives some time after the stream is made, so this keeps the event loop running
    // and looks again, for two seconds at most.
    QTRY_COMPARE_WITH_TIMEOUT(stream.StateNow(), sound::SoundStream::State::Unavailable, 2000);
    stream.PlayNow(Of({2}));
    QCOMPARE(stream.StateNow(), sound::SoundStream::State::Unavailable);
    qunsetenv("PULSE_SERVER");
}

// No window is needed here; the core application is enough for the event loop the last test waits
// in.
QTEST_GUILESS_MAIN(TestSoundStream)
#include "test_soundstream.moc"
