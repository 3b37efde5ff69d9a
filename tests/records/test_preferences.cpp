// LoadPreferences over the settings store: keys, defaults, derived picture
// numbers, flags, the language load, and values no options dialog stores.

#include "language/mdlLanguage.h"
#include "platform/ScriptedPlatform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"
#include "tests/support/ProgramState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using Settings = QMap<QString, QString>; // "Section/Key" -> stored text

// Runs LoadPreferences against a scripted platform whose settings map stands in for the store,
// then compares the global preference variables with the expected values. initTestCase writes two
// small language files once into a temporary folder, and init resets the program state on that
// folder before each test function and data row. Most tests hand a map of stored texts to Load,
// which makes the platform, loads and checks for side effects, and then they read the globals it
// left behind. The last tests check the settings table and the text parsers without loading
// anything.
class TestPreferences : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The scripted platform lives only for this call, so one call's store can't leak into the
    // next, while the global variables keep what was loaded. A failed check returns from this
    // helper, not from the calling test, which runs on with the failure recorded.
    void Load(const Settings& stored) {
        platform::ScopedScriptedPlatform scripted;
        // The whole map is replaced, so a key the caller leaves out is truly absent and its
        // variable must come from the default.
        scripted->settings = stored;
        LoadPreferences();
        // An ordinary load tells the player nothing, even when a stored value is refused. The test
        // that expects a box therefore can't go through Load.
        QVERIFY(scripted->boxes.empty());
        // Loading never writes.
        QCOMPARE(scripted->settings, stored);
    }

  private slots:
    // Runs once before all tests. The files stay for the whole run because m_dir is a member and
    // is removed only with the test object.
    void initTestCase() {
        QDir().mkpath(m_dir.filePath("LANGUAGE/STRINGS"));
        QFile f(m_dir.filePath("LANGUAGE/STRINGS/TESTING.LNG"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One text is enough: any other text looked up after loading this file has to come from
        // the built-in ones.
        f.write("[HEADER]\r\n[MESSAGES]\r\nInsert Coin=Testing coin\r\n");
        f.close();
        // A language file outside the program's folder of them.
        QDir().mkpath(m_dir.filePath("elsewhere"));
        // Its text differs from both the built-in one and the one in TESTING.LNG, so a load that
        // reached this file would show itself in Txt.
        QFile outside(m_dir.filePath("elsewhere/OUTSIDE.LNG"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("[MESSAGES]\r\nInsert Coin=Outside coin\r\n");
    }
    void init() { ResetProgramState(m_dir.path()); }

    void EmptyStoreGivesTheDefaults() {
        Load({});
        QCOMPARE(StartCredit, 50);
        QCOMPARE(MaxBet, 20);
        QCOMPARE(MaxRaise, 5);
        QCOMPARE(RaiseMode, 0);
        QCOMPARE(MusicMode, 0);
        QCOMPARE(SoundFXMode, 2);
        QCOMPARE(LanguageFile, QString("ENGLISH.LNG"));
        QCOMPARE(Theme, 101);
        // The five pictures are numbered on from the theme: theme 101 gives 101 to 105, in this
        // order.
        QCOMPARE((QList<int>{TablePicture, HighlightPicture, CardBackPicture, HeldPicture,
                             NotHeldPicture}),
                 (QList<int>{101, 102, 103, 104, 105}));
        QCOMPARE(Password, QString());
        QVERIFY(!ApplyPassword && !LockStartEnd && !LockNewGame && !LockSaveGame && !LockOther);
    }

    void StoredValuesAreRead() {
        // The numbers, the language name and the theme all differ from their defaults, so a
        // variable that was never assigned fails below. The flags mix digits and words, as both
        // spellings are accepted.
        Load({{"Game Settings/Start Credit", "0"},
              {"Game Settings/Max Bet", "7"},
              {"Game Settings/Max Raise", "1"},
              {"Game Settings/Raise Mode", "1"},
              {"Game Settings/Music Mode", "2"},
              {"Game Settings/Sound FX Mode", "0"},
              {"Layout/Language File", "testing.lng"},
              {"Layout/Theme", "131"},
              {"Securities/Password", "$argon2id$v=19$m=65536,t=2,p=1$abc$def"},
              {"Securities/Apply Password", "1"},
              {"Securities/Start End", "1"},
              {"Securities/New Game", "0"},
              {"Securities/Save Game", "True"},
              {"Securities/Other", "false"}});
        QCOMPARE(StartCredit, 0);
        QCOMPARE(MaxBet, 7);
        QCOMPARE(MaxRaise, 1);
        QCOMPARE(RaiseMode, 1);
        QCOMPARE(MusicMode, 2);
        QCOMPARE(SoundFXMode, 0);
        // The name keeps the letter case it was stored in, although the file on disk is in
        // capitals.
        QCOMPARE(LanguageFile, QString("testing.lng"));
        QCOMPARE(Theme, 131);
        QCOMPARE((QList<int>{TablePicture, HighlightPicture, CardBackPicture, HeldPicture,
                             NotHeldPicture}),
                 (QList<int>{131, 132, 133, 134, 135}));
        // The text has to come back whole, with its dollar signs, commas and equals signs.
        QCOMPARE(Password, QString("$argon2id$v=19$m=65536,t=2,p=1$abc$def"));
        QVERIFY(ApplyPassword);
        QVERIFY(LockStartEnd);
        QVERIFY(!LockNewGame);
        QVERIFY(LockSaveGame);
        QVERIFY(!LockOther);
    }

    void TheChosenLanguageIsLoaded() {
        Load({{"Layout/Language File", "TESTING.LNG"}});
        QCOMPARE(Txt("MESSAGES", "Insert Coin"), QString("Testing coin"));
        // Keys the file lacks keep their built-in texts.
        ResetLanguage();
        // Taken straight after ResetLanguage, so it is the built-in text to compare with once the
        // file has been loaded.
        const QString builtIn = Txt("SCORE TABLE", "Full House");
        Load({{"Layout/Language File", "TESTING.LNG"}});
        QCOMPARE(Txt("SCORE TABLE", "Full House"), builtIn);
        // A missing file gives the built-in texts again.
        Load({{"Layout/Language File", "NONE.LNG"}});
        ResetLanguage();
        const QString defaultCoin = Txt("MESSAGES", "Insert Coin");
        // Without this difference the last comparison would also hold if the text came from
        // TESTING.LNG.
        QVERIFY(defaultCoin != "Testing coin");
        Load({{"Layout/Language File", "NONE.LNG"}});
        QCOMPARE(Txt("MESSAGES", "Insert Coin"), defaultCoin);
    }

    // Only a file of LANGUAGE/STRINGS is a language file: a stored name that
    // leads anywhere else reads as the default, for the texts and for the
    // help pages and licence found by its name.
    void LanguageFileIsABareName_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // From LANGUAGE/STRINGS two steps up is the temporary folder itself, so this path would
        // lead to the real OUTSIDE.LNG.
        QTest::newRow("up and out") << "../../elsewhere/OUTSIDE.LNG"
                                    << "ENGLISH.LNG";
        // m_dir already exists here, since data functions run after the object is built and
        // initTestCase is done.
        QTest::newRow("absolute") << m_dir.filePath("elsewhere/OUTSIDE.LNG") << "ENGLISH.LNG";
        QTest::newRow("down") << "sub/TESTING.LNG"
                              << "ENGLISH.LNG";
        // The backslash is refused as well, even on systems where it is an ordinary character in a
        // file name.
        QTest::newRow("backslash") << "..\\..\\elsewhere\\OUTSIDE.LNG"
                                   << "ENGLISH.LNG";
        QTest::newRow("parent") << ".."
                                << "ENGLISH.LNG";
        QTest::newRow("itself") << "."
                                << "ENGLISH.LNG";
        QTest::newRow("bare") << "TESTING.LNG"
                              << "TESTING.LNG";
        // Only the whole name ".." is refused, not a name that begins with two dots. No such file
        // exists, which shows that a missing file doesn't change the stored name.
        QTest::newRow("dots inside") << "..TESTING.LNG"
                                     << "..TESTING.LNG";
        QTest::newRow("empty") << ""
                               << "";
    }
    void LanguageFileIsABareName() {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        Load({{"Layout/Language File", stored}});
        QCOMPARE(LanguageFile, read);
        // Checks the texts apart from the name: a load that opened the file first and corrected
        // LanguageFile later would pass the line above but fail here.
        QVERIFY(Txt("MESSAGES", "Insert Coin") != QLatin1String("Outside coin"));
    }

    void Themes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::newRow("101") << "101" << 101;
        QTest::newRow("111") << "111" << 111;
        QTest::newRow("121") << "121" << 121;
        QTest::newRow("131") << "131" << 131;
        // A number inside a theme's range of pictures is not a theme. Taking 102 as it stands
        // would shift all five pictures by one.
        QTest::newRow("between themes") << "102" << 101;
        QTest::newRow("no theme") << "0" << 101;
        QTest::newRow("no number") << "felt" << 101;
    }
    void Themes() {
        QFETCH(QString, stored);
        QFETCH(int, theme);
        Load({{"Layout/Theme", stored}});
        QCOMPARE(int(Theme), theme);
        // The last of the five pictures stands for the derived numbers: theme 131 must give 135.
        QCOMPARE(int(NotHeldPicture), theme + 4);
    }

    void ValuesNoDialogStores_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // Key and stored text form the row's name, so a failure shows which case broke.
        auto row = [](const char* key, const char* stored, int expected) {
            QTest::addRow("%s = '%s'", key, stored) << QString(key) << QString(stored) << expected;
        };
        row("Start Credit", "100", 100);
        row("Start Credit", " 10 ", 10);
        row("Start Credit", "+10", 10);
        // The largest 16-bit value is still accepted. One more, 32768, doesn't fit and gives the
        // default 50 instead of wrapping round to a negative number.
        row("Start Credit", "32767", 32767);
        row("Start Credit", "-1", 50);
        row("Start Credit", "32768", 50);
        row("Start Credit", "ten", 50);
        row("Start Credit", "", 50);
        row("Start Credit", "12.5", 50);
        // The whole text must be a number; leading digits are not taken on their own.
        row("Start Credit", "10abc", 50);
        row("Max Bet", "1", 1);
        row("Max Bet", "20", 20);
        row("Max Bet", "0", 20);
        row("Max Bet", "21", 20);
        row("Max Bet", "66", 20);
        row("Max Bet", "-32768", 20);
        row("Max Raise", "5", 5);
        row("Max Raise", "0", 5);
        row("Max Raise", "6", 5);
        row("Raise Mode", "1", 1);
        row("Raise Mode", "2", 0);
        row("Raise Mode", "-1", 0);
        row("Music Mode", "2", 2);
        row("Music Mode", "3", 0);
        row("Sound FX Mode", "0", 0);
        // A number of no mode is silence, as the sound player takes it.
        row("Sound FX Mode", "3", 0);
        row("Sound FX Mode", "-1", 0);
        row("Sound FX Mode", "32767", 0);
        // Text that is no number, or a number beyond 16 bits like 99999, counts as unreadable and
        // gives the default 2. That differs from 3 or 32767, which are read properly but name no
        // mode and give 0.
        row("Sound FX Mode", "loud", 2);
        row("Sound FX Mode", "99999", 2);
    }
    void ValuesNoDialogStores() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Load({{"Game Settings/" + key, stored}});
        // Pairs each key with the address of its variable, so one test body serves all six
        // settings.
        const QMap<QString, int16_t*> variables = {
            {"Start Credit", &StartCredit}, {"Max Bet", &MaxBet},
            {"Max Raise", &MaxRaise},       {"Raise Mode", &RaiseMode},
            {"Music Mode", &MusicMode},     {"Sound FX Mode", &SoundFXMode}};
        QCOMPARE(int(*variables.value(key)), expected);
    }

    void Flags_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        // Any number other than zero switches a flag on, so -1 and 2 count like 1.
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("blanks") << " 1 " << true;
        // Only numbers and the words true and false are understood; other text leaves the flag at
        // its default, off.
        QTest::newRow("no flag") << "yes" << false;
        QTest::newRow("empty") << "" << false;
    }
    void Flags() {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        const QMap<QString, bool*> flags = {{"Apply Password", &ApplyPassword},
                                            {"Start End", &LockStartEnd},
                                            {"New Game", &LockNewGame},
                                            {"Save Game", &LockSaveGame},
                                            {"Other", &LockOther}};
        for (auto it = flags.begin(); it != flags.end(); ++it) {
            // init runs once per data row, not once per pass of this loop, so the state is reset
            // here before the next flag.
            ResetGameState();
            Load({{"Securities/" + it.key(), stored}});
            // Looks at all five flags each time. Only the one whose key was stored may be on,
            // which catches a key read into the wrong variable.
            for (bool* flag : flags)
                QCOMPARE(*flag, flag == it.value() && on);
        }
    }

    void SetAsideStoreIsToldOnce() {
        // One platform takes both loads, so a box from the second would be added to the same list
        // and counted.
        platform::ScopedScriptedPlatform scripted;
        scripted->settingsSetAside = true;
        LoadPreferences();
        QCOMPARE(scripted->boxes.size(), size_t(1));
        QCOMPARE(scripted->boxes[0].text, Txt("ERRORS", "Settings Reset"));
        QVERIFY(scripted->boxes[0].text.startsWith("The settings file was damaged"));
        QCOMPARE(scripted->boxes[0].title, AppTitle);
        QCOMPARE(scripted->boxes[0].icon, platform::MsgIcon::Warning);
        QCOMPARE(scripted->boxes[0].buttons, platform::MsgButtons::OK);
        // The load carries on after the warning and still fills in the defaults.
        QCOMPARE(MaxBet, 20);
        LoadPreferences();
        QCOMPARE(scripted->boxes.size(), size_t(1));
    }

    // A default outside its own values, or missing from its list, would be
    // stored by OK on an untouched dialog and read back as something else.
    void DefaultsAreValuesOfTheirSettings() {
        for (const Setting& s : SettingTable) {
            // The default and range checks below apply to numbers only, so settings of other kinds
            // are passed over.
            if (s.kind != SettingKind::Number) continue;
            QVERIFY2(IsValidSetting(s, s.defaultNumber), s.key);
            // This value is optional and is looked at only where a setting has one. It must then
            // be valid just like the default.
            if (s.outside) QVERIFY2(IsValidSetting(s, *s.outside), s.key);
            // A setting without a list of choices has only its range to satisfy.
            if (s.choices.empty()) continue;
            QVERIFY2(
                std::any_of(s.choices.begin(), s.choices.end(),
                            [&s](const SettingChoice& c) { return c.value == s.defaultNumber; }),
                s.key);
        }
    }

    void ParseHelpers() {
        // The parser accepts the lowest 16-bit value; whether it suits a setting is decided
        // afterwards. That is why -32768 for Max Bet parses but still ends as 20.
        QCOMPARE(ParseInt16Setting("-32768"), std::optional<int16_t>(-32768));
        QCOMPARE(ParseInt16Setting("-32769"), std::nullopt);
        QCOMPARE(ParseInt16Setting("0x10"), std::nullopt);
        // Flags are read as numbers with a fraction, so "0.0" is zero and means off. Infinity and
        // not-a-number are no flags at all, rather than being on for not equalling zero.
        QCOMPARE(ParseFlagSetting("0.0"), std::optional<bool>(false));
        QCOMPARE(ParseFlagSetting("inf"), std::nullopt);
        QCOMPARE(ParseFlagSetting("nan"), std::nullopt);
    }
};

// These tests need no window system, so the core application object is enough.
QTEST_GUILESS_MAIN(TestPreferences)
#include "test_preferences.moc"
