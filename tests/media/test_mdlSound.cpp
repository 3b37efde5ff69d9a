// The sound numbers, modes, pacing and file names of PlaySoundFX.

#include "media/mdlSound.h"
#include "platform/QtPlatform.h"
#include "platform/ScriptedPlatform.h"
#include "rules/mdlGameState.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSound : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void singleCall_data();
    void singleCall();
    void handSequence();
    void eventsRunAfterTheWait();
    void fileFoundWithoutRegardToCase();
    void numberOverflowStartsOver_data();
    void numberOverflowStartsOver();
    void soundLibraryLoadsWithTheFirstWave();
    void wholeSetPreparedWithWavesOnly_data();
    void wholeSetPreparedWithWavesOnly();
    void pausesKeepToDeadlines_data();
    void pausesKeepToDeadlines();
};

// Mode and sound number are globals that outlive a test. Each one starts with waves on (mode 2)
// and number 0, so a first step of 2 gives sound 2.
void TestSound::init() {
    SoundFXMode = 2;
    CurrentSoundNumber() = 0;
}

// Qt Test also runs this after a failed test, so a temporary program folder does not stay set for
// the next one.
void TestSound::cleanup() {
    SoundFXMode = 2;
    CurrentSoundNumber() = 0;
    platform::SetProgramFolder(QString());
}

void TestSound::singleCall_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("pause");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("doEvents");

    const QStringList none;
    // Index -1 means go on from the current number by step. A result of exactly 12 is turned back
    // to 1, here 11 + 1.
    QTest::newRow("wave, 11 plus 1 turns back to 01")
        << 2 << 11 << -1 << 1 << 5 << QStringList{"wave 01.WAV", "pause 5"} << 1 << 1;
    QTest::newRow("wave, 10 plus 2 turns back to 01")
        << 2 << 10 << -1 << 2 << 5 << QStringList{"wave 01.WAV", "pause 5"} << 1 << 1;
    // Only 12 itself turns back: 11 + 2 = 13 is played as it is, so this is no wrap at an upper
    // limit.
    QTest::newRow("wave, 11 plus 2 passes 12")
        << 2 << 11 << -1 << 2 << 5 << QStringList{"wave 13.WAV", "pause 5"} << 13 << 1;
    // The rule for 12 applies to a number given outright as well, not just to one reached by
    // stepping.
    QTest::newRow("wave, index 12 turns back")
        << 2 << 4 << 12 << 1 << 50 << QStringList{"wave 01.WAV", "pause 50"} << 1 << 1;
    // A given index replaces the current number: 9 is played and kept, not 4 + 7 = 11 or 9 + 7 =
    // 16.
    QTest::newRow("wave, index ignores step")
        << 2 << 4 << 9 << 7 << 200 << QStringList{"wave 09.WAV", "pause 200"} << 9 << 1;
    // Zero is a real sound number, so the test for a given index must not treat it as absent.
    QTest::newRow("wave, index 0 is two digits")
        << 2 << 5 << 0 << 1 << 50 << QStringList{"wave 00.WAV", "pause 50"} << 0 << 1;
    QTest::newRow("wave, three digits")
        << 2 << 99 << -1 << 1 << 5 << QStringList{"wave 100.WAV", "pause 5"} << 100 << 1;
    QTest::newRow("wave, 13 stays")
        << 2 << 12 << -1 << 1 << 5 << QStringList{"wave 13.WAV", "pause 5"} << 13 << 1;
    // Without a wave the number stands still: 7 is kept although the step is 2. There is neither a
    // pause nor a run of the events.
    QTest::newRow("beep, no wait, number kept")
        << 1 << 7 << -1 << 2 << 200 << QStringList{"beep"} << 7 << 0;
    QTest::newRow("beep ignores a given index")
        << 1 << 7 << 3 << 1 << 50 << QStringList{"beep"} << 7 << 0;
    QTest::newRow("silent") << 0 << 7 << -1 << 1 << 50 << none << 7 << 0;
    QTest::newRow("unknown mode is silent") << 3 << 7 << 10 << 1 << 50 << none << 7 << 0;
    QTest::newRow("negative mode is silent") << -1 << 7 << 10 << 1 << 50 << none << 7 << 0;
}

void TestSound::singleCall() {
    QFETCH(int, mode);
    QFETCH(int, current);
    QFETCH(int, index);
    QFETCH(int, step);
    QFETCH(int, pause);
    QFETCH(QStringList, log);
    QFETCH(int, after);
    QFETCH(int, doEvents);

    platform::ScopedScriptedPlatform desktop;
    // The columns are int because QFETCH must name the column's exact type; the values are
    // narrowed here to what the sound code takes.
    SoundFXMode = static_cast<int16_t>(mode);
    CurrentSoundNumber() = static_cast<int16_t>(current);
    PlaySoundFX(static_cast<int16_t>(index), static_cast<int16_t>(step),
                static_cast<int16_t>(pause));

    // Waves, beeps and pauses share one log, so this also checks their order: the wave starts
    // before the wait.
    QCOMPARE(desktop->log, log);
    QCOMPARE(int(CurrentSoundNumber()), after);
    QCOMPARE(desktop->doEventsCount, doEvents);
}

// One hand as the table plays it: bet, deal, a beep-mode interlude, draw, gamble.
void TestSound::handSequence() {
    platform::ScopedScriptedPlatform desktop;
    PlaySoundFX(0, 1, 50);
    // Starting from 0, five steps of 2 give 2, 4, 6, 8 and 10.
    for (int card = 0; card < 5; ++card)
        PlaySoundFX(-1, 2, 5);
    QCOMPARE(desktop->SoundNumbers(), (std::vector<int>{0, 2, 4, 6, 8, 10}));

    SoundFXMode = 1;
    // In beep mode the step must not count: the number is still 10 afterwards, not 12 turned back
    // to 1.
    PlaySoundFX(-1, 2, 200);
    SoundFXMode = 2;
    QCOMPARE(int(CurrentSoundNumber()), 10);

    // Clears what was recorded, so the sums below cover only the nine calls that follow.
    desktop->ClearRecords();
    PlaySoundFX(9, 1, 200);
    PlaySoundFX(1, 1, 5);
    for (int n = 0; n < 5; ++n)
        PlaySoundFX(-1, 1, 5);
    PlaySoundFX(10, 1, 200);
    // The step continues from the 10 just given: 10 + 2 = 12, which turns back to 1, the last
    // number in the list.
    PlaySoundFX(-1, 2, 5);
    QCOMPARE(desktop->SoundNumbers(), (std::vector<int>{9, 1, 2, 3, 4, 5, 6, 10, 1}));
    QCOMPARE(desktop->pauses, (std::vector<int>{200, 5, 5, 5, 5, 5, 5, 200, 5}));
    // Two waits of 200 and seven of 5 make 435.
    QCOMPARE(desktop->elapsedMs, 435);
    QCOMPARE(desktop->doEventsCount, 9);
}

void TestSound::eventsRunAfterTheWait() {
    platform::ScopedScriptedPlatform desktop;
    QStringList seen;
    // Each call of the hook notes how much had been recorded by then, which turns the order of
    // sound, pause and events into text that can be compared.
    desktop->onDoEvents = [&] {
        seen << QStringLiteral("%1 sounds, %2 pauses, %3 events")
                    .arg(desktop->sounds.size())
                    .arg(desktop->pauses.size())
                    .arg(desktop->doEventsCount);
    };
    PlaySoundFX(3, 1, 50);
    // The scripted Pause runs the hook too; the DoEvents proper comes after it.
    QCOMPARE(seen, (QStringList{"1 sounds, 1 pauses, 0 events", "1 sounds, 1 pauses, 1 events"}));
}

void TestSound::fileFoundWithoutRegardToCase() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sound/Bet")));
    // Folder and file are in other letters than the name built for sound 7, 07.WAV. The file can
    // stay empty, since the scripted platform only records the path.
    QFile wave(folder.filePath(QStringLiteral("sound/Bet/07.wav")));
    QVERIFY(wave.open(QIODevice::WriteOnly));
    wave.close();
    platform::SetProgramFolder(folder.path());

    platform::ScopedScriptedPlatform desktop;
    PlaySoundFX(7, 1, 5);
    PlaySoundFX(8, 1, 5);
    // A missing file is still asked for: the platform gives the default sound.
    QCOMPARE(desktop->sounds, (QStringList{folder.filePath(QStringLiteral("sound/Bet/07.wav")),
                                           folder.filePath(QStringLiteral("sound/Bet/08.WAV"))}));
    QCOMPARE(desktop->pauses, (std::vector<int>{5, 5}));
}

void TestSound::numberOverflowStartsOver_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    // 32767 + 1 does not fit 16 bits. The number starts over at 1; it neither wraps to -32768 nor
    // stays at the top. The row below does the same with -32769.
    QTest::newRow("above the top") << 32767 << 1;
    QTest::newRow("below the bottom") << -32768 << -1;
}

void TestSound::numberOverflowStartsOver() {
    QFETCH(int, current);
    QFETCH(int, step);
    platform::ScopedScriptedPlatform desktop;
    CurrentSoundNumber() = static_cast<int16_t>(current);
    PlaySoundFX(-1, static_cast<int16_t>(step), 5);
    QCOMPARE(desktop->log, (QStringList{"wave 01.WAV", "pause 5"}));
    QCOMPARE(int(CurrentSoundNumber()), 1);
}

namespace {

bool MultimediaMapped() {
    return LibraryMapped("libQt6Multimedia");
}

// The audio server's client library, which only the sound plugin links.
bool AudioClientMapped() {
    return LibraryMapped("libpulse.so");
}

} // namespace

// The sound library comes in a plugin beside the program, loaded by the
// first wave sound: with beeps or no sound it is never loaded.
void TestSound::soundLibraryLoadsWithTheFirstWave() {
    platform::SetProgramFolder(QStringLiteral(QUINTALOR_PROGRAM_DIR));
    // The real platform is installed here, since the scripted one only records sounds and could
    // not show when a library is loaded.
    platform::QtPlatform desktop;
    platform::Platform* old = platform::Platform::Install(&desktop);
    QVERIFY(!MultimediaMapped());
    // Modes without waves go first: once the plugin is in the process, the checks for its absence
    // could no longer tell anything.
    for (int16_t mode : {0, 1, 3}) {
        SoundFXMode = mode;
        PlaySoundFX(0, 1, 0);
    }
    // Called directly, past the mode check of PlaySoundFX; this request for NONE.WAV must not load
    // the plugin either. The mode is still 3 from the loop, so PrepareSoundFX has nothing to do.
    desktop.PlayWave(QStringLiteral(QUINTALOR_PROGRAM_DIR "/SOUND/BET/NONE.WAV"));
    PrepareSoundFX();
    QVERIFY(!desktop.SoundLoaded());
    QVERIFY(!MultimediaMapped());
    QVERIFY(!AudioClientMapped());
    SoundFXMode = 2;
    PlaySoundFX(0, 1, 0);
    QVERIFY(desktop.SoundLoaded());
    // One stream of its own to the audio server: Qt Multimedia is never needed.
    QVERIFY(AudioClientMapped());
    QVERIFY(!MultimediaMapped());
    platform::Platform::Install(old);
}

// With waves on, the start-up gets the whole set ready, 12 aside (it
// turns back before it plays); otherwise nothing is asked of the platform.
void TestSound::wholeSetPreparedWithWavesOnly_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("names");
    QStringList set;
    // Numbers 0 to 20 without 12 make 20 names, padded to two digits as PlaySoundFX builds them.
    for (int n = 0; n <= 20; ++n)
        if (n != 12) set << QStringLiteral("%1.WAV").arg(n, 2, 10, QLatin1Char('0'));
    QTest::newRow("waves") << 2 << set;
    QTest::newRow("beep") << 1 << QStringList();
    QTest::newRow("silent") << 0 << QStringList();
    QTest::newRow("unknown") << 3 << QStringList();
}

void TestSound::wholeSetPreparedWithWavesOnly() {
    QFETCH(int, mode);
    QFETCH(QStringList, names);
    platform::ScopedScriptedPlatform desktop;
    SoundFXMode = static_cast<int16_t>(mode);
    PrepareSoundFX();
    QStringList prepared;
    // Only the file names are compared, so the result does not depend on the program folder; their
    // order still counts.
    for (const QString& path : desktop->preparedWaves)
        prepared << QFileInfo(path).fileName();
    QCOMPARE(prepared, names);
    QVERIFY(desktop->log.isEmpty()); // no sound, no pause
}

// The real pauses are paced against deadlines: within an animation each
// pause ends where the last one was due to end plus its own length, so the
// drawing in between does not add up over a deal.
void TestSound::pausesKeepToDeadlines_data() {
    QTest::addColumn<qint64>("previousEnd");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("ms");
    QTest::addColumn<qint64>("deadline");
    // Times are in nanoseconds, so this constant is one millisecond; only the pause length itself
    // is given in milliseconds.
    constexpr qint64 ms = 1'000'000;
    // A previous end of -1 means there was none, so the pause counts from now: 1000 + 50. It is
    // written as qint64 because a plain int would not match the column's type.
    QTest::newRow("first pause") << qint64(-1) << 1000 * ms << 50 << 1050 * ms;
    // Counted from the previous end, 1000 + 50, and not from now, which would give 1052 and add
    // the 2 ms of drawing to every step.
    QTest::newRow("after a step's drawing") << 1000 * ms << 1002 * ms << 50 << 1050 * ms;
    // The deadline of 1005 has already passed at 1007. It is kept that way, so the lost 2 ms can
    // be made up by the next pause.
    QTest::newRow("drawing longer than the pause") << 1000 * ms << 1007 * ms << 5 << 1005 * ms;
    // After a gap of 400 ms the old end no longer counts, and the pause gets its full length from
    // now.
    QTest::newRow("after the player's next click") << 1000 * ms << 1400 * ms << 5 << 1405 * ms;
    // A gap of 15 ms is already enough to start afresh at 1015, where the 2 and 7 ms of the rows
    // above were not.
    QTest::newRow("a window built between") << 1000 * ms << 1015 * ms << 1500 << 2515 * ms;
    // Now lies before the previous end, so that pause did not run its course. Counting from 1000
    // would add its unused 10 ms to this one; counting from now gives 995.
    QTest::newRow("previous pause cut short") << 1000 * ms << 990 * ms << 5 << 995 * ms;
}

void TestSound::pausesKeepToDeadlines() {
    QFETCH(qint64, previousEnd);
    QFETCH(qint64, now);
    QFETCH(int, ms);
    QFETCH(qint64, deadline);
    // The clock reading is passed in, so the rule is tested without any real waiting.
    QCOMPARE(platform::PauseDeadline(previousEnd, now, ms), deadline);
}

QTEST_MAIN(TestSound)
#include "test_mdlSound.moc"
