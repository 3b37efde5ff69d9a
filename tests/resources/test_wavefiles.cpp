#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <set>
#include <vector>

// The files the build synthesised beside the program.
class TestWaveFiles : public QObject {
    Q_OBJECT
  private slots:
    void reachableNumbersHaveValidWaves_data();
    void reachableNumbersHaveValidWaves();
    void everySoundDiffers();
    void oneFamilyClimbingWithTheNumber();

  private:
    static QString PathOf(int n) {
        return QStringLiteral(QUINTALOR_PROGRAM_DIR "/SOUND/BET/%1.WAV")
            .arg(n, 2, 10, QLatin1Char('0'));
    }
};

void TestWaveFiles::reachableNumbersHaveValidWaves_data() {
    QTest::addColumn<int>("number");
    // 0..10 are reached in play; 11..20 stand by for unusual call orders.
    for (int n = 0; n <= 20; ++n)
        QTest::newRow(qPrintable(PathOf(n).right(6))) << n;
}

void TestWaveFiles::reachableNumbersHaveValidWaves() {
    QFETCH(int, number);
    QFile f(PathOf(number));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray d = f.readAll();
    QVERIFY(d.size() > 44);
    QVERIFY(d.size() < 20000);
    QCOMPARE(d.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(d.constData() + 4), quint32(d.size() - 8));
    QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 22), quint16(1)); // mono
    const quint32 rate = qFromLittleEndian<quint32>(d.constData() + 24);
    QVERIFY(rate == 22050 || rate == 44100);
    QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 34), quint16(16));
    QCOMPARE(d.mid(36, 4), QByteArray("data"));
    const quint32 bytes = qFromLittleEndian<quint32>(d.constData() + 40);
    QCOMPARE(bytes, quint32(d.size() - 44));
    const double ms = bytes / 2.0 / rate * 1000;
    QVERIFY2(ms >= 40 && ms <= 250, qPrintable(QString::number(ms)));
    // Audible, not clipped, and quiet at both ends.
    int peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(d.constData() + 44);
    const int count = int(bytes / 2);
    for (int i = 0; i < count; ++i)
        peak = qMax(peak, qAbs(int(qFromLittleEndian(s[i]))));
    QVERIFY(peak > 8000);
    QVERIFY(peak < 32767);
    QVERIFY(qAbs(int(qFromLittleEndian(s[0]))) < 200);
    QVERIFY(qAbs(int(qFromLittleEndian(s[count - 1]))) < 200);
}

void TestWaveFiles::everySoundDiffers() {
    std::set<QByteArray> seen;
    for (int n = 0; n <= 20; ++n) {
        QFile f(PathOf(n));
        QVERIFY(f.open(QIODevice::ReadOnly));
        seen.insert(f.readAll().mid(44));
    }
    QCOMPARE(int(seen.size()), 21);
}

namespace {

// The strongest tone of the samples between 300 Hz and 4 kHz (Goertzel, in
// steps of a fifth of a semitone).
double StrongestTone(const std::vector<double>& samples, double rate) {
    double best = 0, bestPower = -1;
    for (double f = 300; f < 4000; f *= std::pow(2.0, 1.0 / 60)) {
        const double k = 2 * std::cos(2 * M_PI * f / rate);
        double s1 = 0, s2 = 0;
        for (double x : samples) {
            const double s0 = x + k * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

} // namespace

// Every number is the same card sound, its tone a step higher than the one
// before, so the runs the game plays (02, 04, 06, 08, 10) climb.
void TestWaveFiles::oneFamilyClimbingWithTheNumber() {
    double previous = 0;
    qsizetype firstLength = 0;
    QStringList tones;
    for (int n = 0; n <= 20; ++n) {
        QFile f(PathOf(n));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        const double rate = qFromLittleEndian<quint32>(d.constData() + 24);
        const auto* raw = reinterpret_cast<const qint16*>(d.constData() + 44);
        const qsizetype count = (d.size() - 44) / 2;
        if (n == 0) firstLength = count;
        QVERIFY2(std::abs(count - firstLength) <= firstLength / 5, qPrintable(PathOf(n)));
        // After the snap of the card, only the tone rings on.
        std::vector<double> tail;
        for (qsizetype i = qsizetype(0.03 * rate); i < count; ++i)
            tail.push_back(qFromLittleEndian(raw[i]));
        const double tone = StrongestTone(tail, rate);
        tones << QString::number(qRound(tone));
        // At least a semitone (2^(1/12) = 1.059) up, with room for the scan's step.
        QVERIFY2(tone >= previous * 1.045, qPrintable(tones.join(" ")));
        previous = tone;
    }
    qInfo("tones in Hz, 00 to 20: %s", qPrintable(tones.join(" ")));
}

QTEST_MAIN(TestWaveFiles)
#include "test_wavefiles.moc"
