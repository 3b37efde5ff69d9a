// The real settings store over a file of the test's own: files the game never
// writes are set aside before the reader sees them, writes replace the file
// whole and keep it owner-only, and a write that cannot be done says so.

#include "platform/QtPlatform.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsText.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using platform::QtPlatform;
using platform::SettingsText;
using platform::SettingValue;

namespace {

// A value as the reader's binary form writes it: a string list of a claimed
// 2^31 - 16 entries, in the escapes of the settings file.
const QByteArray HugeVariant = "@Variant(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xf0)";

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every value as Qt's own reader of the format gives it, lists joined by
// commas, by "Section/Key"; only for files that hold no typed value.
QMap<QString, QString> ReadByQt(const QString& path) {
    QSettings qt(path, QSettings::NativeFormat);
    QMap<QString, QString> values;
    for (const QString& key : qt.allKeys()) {
        // Qt lists keys it cannot look up ("/k" of a section "[]").
        if (!qt.contains(key)) continue;
        const QVariant v = qt.value(key);
        values[key] =
            v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
    }
    return values;
}

// The game's fourteen settings as the options dialog writes them, with texts
// that need Qt's quotes and escapes.
const std::vector<SettingValue> GameWrite{
    {"Game Settings", "Start Credit", "100"},
    {"Game Settings", "Max Bet", "20"},
    {"Game Settings", "Max Raise", "5"},
    {"Game Settings", "Raise Mode", "1"},
    {"Game Settings", "Music Mode", "0"},
    {"Game Settings", "Sound FX Mode", "2"},
    {"Layout", "Language File", QStringLiteral("Dänisch; \"neu\", @1.lng ")},
    {"Layout", "Theme", "@131"},
    {"Securities", "Password", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"},
    {"Securities", "Apply Password", "1"},
    {"Securities", "Start End", "0"},
    {"Securities", "New Game", "1"},
    {"Securities", "Save Game", "0"},
    {"Securities", "Other", "7\t\x01f\x7f\\ \"x\""},
};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;
    QString m_folder, m_file;

    void Plant(const QByteArray& text) {
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // The files of the store's folder, the store itself left out.
    QStringList Beside() const {
        QStringList names = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("Quintalor.conf"));
        return names;
    }

  private slots:
    void initTestCase() {
        // The reader takes its folder from the environment once per process.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        m_folder = m_config.filePath(QStringLiteral("Quintalor"));
        m_file = m_folder + QStringLiteral("/Quintalor.conf");
    }
    void init() {
        QDir(m_folder).removeRecursively();
        QFile::remove(m_folder);
        QVERIFY(QDir().mkpath(m_folder));
    }

    void gameWrittenValuesReadBack() {
        const std::vector<SettingValue> values{
            {"Layout", "Language File", "a,@b.lng"},
            {"Layout", "Theme", "@131"},
            {"Securities", "Password", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"},
            {"Securities", "Other", ""},
            {"Game Settings", "Start Credit", " \"50\", \\ "},
            {"Layout", "Name", QStringLiteral("Dänisch, ß.lng")},
            {"Layout", "Blanks", "  @b.lng "}};
        {
            QtPlatform desktop;
            QVERIFY(desktop.WriteSettings(values));
        }
        QtPlatform desktop;
        for (const SettingValue& v : values)
            QCOMPARE(desktop.ReadSetting(v.section, v.key, "unset"), v.value);
        QVERIFY(!desktop.TakeSettingsSetAside());
        QCOMPARE(Beside(), QStringList());
    }

    // Over any hand-edited file it takes, what the store writes reads back
    // whole the next time: no key it keeps as spelt swallows the keys
    // written after it, or makes the file one the store refuses.
    void ownWritesReadBack_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("a quote that never closes") << QByteArray("[Layout]\nOwn=\"a\n");
        QTest::newRow("an escape at the end") << QByteArray("[Layout]\nOwn=a\\");
        QTest::newRow("an escaped line end") << QByteArray("[Layout]\nOwn=a\\\r\r");
        QTest::newRow("a section named with a slash")
            << QByteArray("[/Layout]\nOwn=x\n[Layout//]\nTheme=121\n");
        QTest::newRow("a quote that never closes, half a surrogate in it")
            << QByteArray("[Layout]\nOwn=\"\\xdddd\n");
        QTest::newRow("a quote in a key hiding a typed value")
            << QByteArray("[Layout]\ng\"x=y\"z=a,@b\n");
    }
    void ownWritesReadBack() {
        QFETCH(QByteArray, before);
        Plant(before);
        const std::vector<SettingValue> values{{"Layout", "Theme", "111"},
                                               {"Securities", "Other", "1"}};
        const QString own = QtPlatform().ReadSetting("Layout", "Own", "unset");
        {
            QtPlatform desktop;
            QVERIFY(desktop.WriteSettings(values));
            QVERIFY(!desktop.TakeSettingsSetAside());
        }
        QtPlatform desktop;
        for (const SettingValue& v : values)
            QCOMPARE(desktop.ReadSetting(v.section, v.key, "unset"), v.value);
        QCOMPARE(desktop.ReadSetting("Layout", "Own", "unset"), own);
        QVERIFY(!desktop.TakeSettingsSetAside());
        QCOMPARE(Beside(), QStringList());
    }

    void damagedStoreIsSetAside_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("variant") << "[Layout]\nTheme=" + HugeVariant + "\n";
        QTest::newRow("variant in a list") << "[Layout]\nTheme=131, " + HugeVariant + "\n";
        QTest::newRow("quoted variant") << "[Layout]\nTheme=\"" + HugeVariant + "\"\n";
        QTest::newRow("date") << QByteArray("[Layout]\r\nTheme = @DateTime(\\0\\0)\r\n");
        QTest::newRow("byte array") << QByteArray("[Layout]\nTheme=@ByteArray(131)\n");
        QTest::newRow("point") << QByteArray("[Layout]\nTheme=@Point(1 2)\n");
        QTest::newRow("oversized")
            << "[Layout]\nTheme=131\n" + QByteArray(platform::MaxSettingsFileSize, ';');
    }
    void damagedStoreIsSetAside() {
        QFETCH(QByteArray, text);
        Plant(text);
        QtPlatform desktop;
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "101"), QString("101"));
        // Renamed, not deleted; told once.
        QCOMPARE(Beside(), QStringList{"Quintalor.conf.damaged"});
        QCOMPARE(ReadBytes(m_file + ".damaged"), text);
        QCOMPARE(Mode(m_file + ".damaged"), 0600);
        QVERIFY(!QFile::exists(m_file));
        QVERIFY(desktop.TakeSettingsSetAside());
        QVERIFY(!desktop.TakeSettingsSetAside());
        // The game goes on with a store of its own.
        QVERIFY(desktop.WriteSetting("Layout", "Theme", "131"));
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "101"), QString("131"));

        // A second damaged file keeps the first one set aside; the player was told already.
        Plant(text);
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "101"), QString("101"));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files),
                 (QStringList{"Quintalor.conf.damaged", "Quintalor.conf.damaged-2"}));
        QVERIFY(!desktop.TakeSettingsSetAside());
    }

    void storeThatIsNoFileIsSetAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }
    void storeThatIsNoFileIsSetAside() {
        QFETCH(QString, kind);
        const QByteArray name = QFile::encodeName(m_file);
        if (kind == "fifo") QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkpath(m_file + "/inside"));
        if (kind == "device") QVERIFY(QFile::link("/dev/zero", m_file));
        QtPlatform desktop;
        // A FIFO would hold the start here for good if it were opened to be read.
        QCOMPARE(desktop.ReadSetting("Game Settings", "Max Bet", "20"), QString("20"));
        QVERIFY(desktop.TakeSettingsSetAside());
        QCOMPARE(Beside(), QStringList{"Quintalor.conf.damaged"});
        QVERIFY(desktop.WriteSetting("Game Settings", "Max Bet", "5"));
        QCOMPARE(desktop.ReadSetting("Game Settings", "Max Bet", "20"), QString("5"));
    }

    void writesReplaceTheFileOwnerOnly() {
        QtPlatform desktop;
        QVERIFY(desktop.WriteSettings(
            {{"Securities", "Password", "$argon2id$x"}, {"Securities", "Apply Password", "1"}}));
        QCOMPARE(Mode(m_file), 0600);
        // An older file readable by others is made owner-only at the next write.
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(desktop.WriteSetting("Securities", "Other", "1"));
        QCOMPARE(Mode(m_file), 0600);
        QCOMPARE(desktop.ReadSetting("Securities", "Apply Password", "0"), QString("1"));
        QCOMPARE(desktop.ReadSetting("Securities", "Other", "0"), QString("1"));
        QCOMPARE(Beside(), QStringList()); // no copy left beside it
    }

    void failedWriteIsReported() {
        // The store's folder cannot be made: a file stands in its place.
        QVERIFY(QDir(m_folder).removeRecursively());
        {
            QFile blocker(m_folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QtPlatform desktop;
        QVERIFY(!desktop.WriteSettings({{"Layout", "Theme", "131"}}));
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "101"), QString("101"));
        QVERIFY(!desktop.TakeSettingsSetAside());
    }

    // Files as players and earlier versions have them read the same as Qt's
    // own reader reads them, for every key.
    void readsAsQtReads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("written by the game")
            << QByteArray("[Game%20Settings]\nMax%20Bet=20\nStart%20Credit=50\n\n[Layout]\n"
                          "Language%20File=ENGLISH.LNG\nTheme=101\n\n[Securities]\n"
                          "Password=\"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\"\n");
        QTest::newRow("line ends and blanks")
            << QByteArray("\r\n  [ Layout ]  \r\n\tTheme \t=  111 \t\r\rLanguage File=x.lng\r");
        QTest::newRow("comments") << QByteArray(
            "; a comment\n[Layout]\n;Theme=1\nTheme=121 ; after\n#x=1\nk=\"a;b\"\n");
        QTest::newRow("escapes") << QByteArray(
            "[A]\na=\\t\\n\\x41\\101\\\"\\?\\'\\\\\\q\\x\nb=x\\\n  y\n"
            "c=\\x00e4\\x1F600 \\0\nd=tail\\\ne=\\x\nf=\\7\ng=  \\x41  \n");
        QTest::newRow("quotes") << QByteArray("[A]\na=\" spaced \" \nb=\"x\"y\"z\"\nc=\"open\n"
                                              "d=\"multi\nline\" \ne=\"\"\nf=\"a\", b\n");
        QTest::newRow("lists") << QByteArray(
            "[A]\na=1,2\nb= x , y ,z\nc=,\nd=@@a, @@b\ne=\"a,b\", c\nf=a\\ , b\n");
        QTest::newRow("at signs") << QByteArray("[A]\na=@@x\nb=@\nc=@@\nd=x@y\n");
        QTest::newRow("names") << QByteArray(
            "[Game%20Settings]\nMax%20Bet=1\nMax%2gBet=2\n%U00e4=3\nsub\\key=4\n"
            "%=5\n50%=6\nUpper=7\n[%20Layout%20]\nTheme=8\n[A%2FB]\nc=9\n");
        QTest::newRow("general") << QByteArray(
            "top=1\n[General]\nroot=2\n[%General]\nk=3\n[general]\nlow=4\n");
        QTest::newRow("twice") << QByteArray("[A]\nk=1\nk=2\n[B]\nk=3\n[A]\nk=4\nj=5\n[a]\nk=6\n");
        QTest::newRow("odd lines")
            << QByteArray("[A]\nno equals\n=empty key\n[B\nk=1\n[C]x\nk=2\n[D] ] \nk=3\n");
        QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF[A]\nk=D\xC3\xA4nisch \xE2\x82\xAC\n"
                                             "bad=\xC3(\n");
        QTest::newRow("quote in a section line") << QByteArray("[a\"b]\nk=1\n\"]\nj=2\n[C]\nk=3\n");
        QTest::newRow("slashes at the ends of names")
            << QByteArray("[/Layout]\nOwn=x\n[Layout//]\nTheme=121\n[A]\n/k/=1\nsub//j=2\n");
    }
    void readsAsQtReads() {
        QFETCH(QByteArray, text);
        Plant(text);
        const QMap<QString, QString> qt = ReadByQt(m_file);
        const SettingsText ours = SettingsText::Parse(text);
        for (auto it = qt.begin(); it != qt.end(); ++it)
            QCOMPARE(ours.Value(it.key()).value_or("<missing>"), it.value());
        // And nothing Qt does not find: reserialised, the same keys come back.
        Plant(ours.Serialise());
        QCOMPARE(ReadByQt(m_file).keys(), qt.keys());
    }

    // Values that Qt's own reader would turn into typed values (and the
    // check for them walks around) read as plain text, as the file spells
    // them, and the store that holds them is read without harm.
    void typedValuesReadAsText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString huge = QStringLiteral("@Variant(") + QChar(0) + QChar(0) + QChar(0) +
                             QChar(0xb) + QChar(0x7f) + QChar(0xff) + QChar(0xff) + QChar(0xf0) +
                             ")";
        QTest::newRow("hex escaped at")
            << QByteArray("[Layout]\nTheme=\\x40Rect(1 2 3 4)\n") << "Layout/Theme"
            << "@Rect(1 2 3 4)";
        QTest::newRow("octal escaped at")
            << QByteArray("[Layout]\nTheme=\\100Rect(1 2 3 4)\n") << "Layout/Theme"
            << "@Rect(1 2 3 4)";
        QTest::newRow("quoted across a line end")
            << QByteArray("[Layout]\nTheme=\"131\n\",@Point(1 2)\n") << "Layout/Theme"
            << "131\n,@Point(1 2)";
        QTest::newRow("key named with #") << "[Layout]\n#Theme=\\x40" + HugeVariant.mid(1) + "\n"
                                          << "Layout/#Theme" << huge;
        QTest::newRow("huge variant at the start credit")
            << "[Game%20Settings]\nStart%20Credit=\\x40" + HugeVariant.mid(1) + "\n"
            << "Game Settings/Start Credit" << huge;
        QTest::newRow("octal escaped byte array")
            << QByteArray("[Layout]\nTheme=\\100ByteArray(131)\n") << "Layout/Theme"
            << "@ByteArray(131)";
        QTest::newRow("escaped in a list")
            << QByteArray("[Layout]\nTheme=1, \\x40Size(1 2)\n") << "Layout/Theme"
            << "1,@Size(1 2)";
    }
    void typedValuesReadAsText() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(SettingsText::Parse(text).Value(key), std::optional<QString>(expected));
        Plant(text);
        QtPlatform desktop;
        const qsizetype slash = key.indexOf('/');
        QCOMPARE(desktop.ReadSetting(key.left(slash), key.mid(slash + 1), "unset"), expected);
        QVERIFY(!desktop.TakeSettingsSetAside());
        QCOMPARE(ReadBytes(m_file), text);
    }

    // What the game writes, over what a file already holds, is byte for byte
    // what Qt's writer of the format makes of it.
    void writesAsQtWrites_data() {
        QTest::addColumn<QByteArray>("before"); // "-": no file
        QTest::newRow("no file") << QByteArray("-");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("some of the game's keys, others of its own")
            << QByteArray("[Securities]\nZebra=1\nPassword=\nAlpha=\"x, y\"\n\n[Layout]\n"
                          "Theme=111\n\n[Extra]\nk=v\n");
        QTest::newRow("root keys and sections out of order")
            << QByteArray("[General]\ntop=1\n\n[Layout]\nTheme=121\nOwn=2\n\n"
                          "[Game%20Settings]\nMax%20Bet=5\n\n[Another]\nsub\\k=3\n");
    }
    void writesAsQtWrites() {
        QFETCH(QByteArray, before);
        const QString qtFile = m_config.filePath("qt.conf");
        QFile::remove(qtFile);
        QFile::remove(m_file);
        if (before != "-") {
            Plant(before);
            QVERIFY(QFile::copy(m_file, qtFile));
        }
        {
            QSettings qt(qtFile, QSettings::NativeFormat);
            for (const SettingValue& v : GameWrite)
                qt.setValue(v.section + '/' + v.key, v.value);
        }
        QtPlatform desktop;
        QVERIFY(desktop.WriteSettings(GameWrite));
        QCOMPARE(ReadBytes(m_file), ReadBytes(qtFile));
        QFile::remove(qtFile);
        for (const SettingValue& v : GameWrite)
            QCOMPARE(desktop.ReadSetting(v.section, v.key, "unset"), v.value);
    }

    // Keys of the player's own that the game does not write keep their texts
    // through its writes, and the file stays one the store reads.
    void otherKeysKeepTheirTexts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("typed value under a key named with #")
            << "[Layout]\n#Own=" + HugeVariant + "\n"
            << "Layout/#Own";
        QTest::newRow("escaped at")
            << QByteArray("[Layout]\nOwn=\\x40Rect(1 2 3 4)\n") << "Layout/Own";
        QTest::newRow("quoted across a line end")
            << QByteArray("[Layout]\nOwn=\"131\n\",@Point(1 2)\n") << "Layout/Own";
        QTest::newRow("list") << QByteArray("[Own]\nk= a , b ,\"c, d\"\n") << "Own/k";
    }
    void otherKeysKeepTheirTexts() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        const std::optional<QString> before = SettingsText::Parse(text).Value(key);
        QVERIFY(before);
        Plant(text);
        const qsizetype slash = key.indexOf('/');
        {
            QtPlatform desktop;
            QVERIFY(desktop.WriteSettings(GameWrite));
        }
        QtPlatform desktop;
        QCOMPARE(desktop.ReadSetting(key.left(slash), key.mid(slash + 1), "unset"), *before);
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "unset"), QString("@131"));
        QVERIFY(!desktop.TakeSettingsSetAside());
        QCOMPARE(Beside(), QStringList());
    }

    // The store takes no lock file: whatever a killed writer of an earlier
    // version left at the lock's name never holds a write, and the write
    // leaves nothing beside the store.
    void leftoverLockHoldsNoWrite_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
    }
    void leftoverLockHoldsNoWrite() {
        QFETCH(QString, kind);
        const QString lock = m_file + ".lock";
        if (kind == "file") {
            Plant(QByteArray());
            QVERIFY(QFile::rename(m_file, lock));
        }
        if (kind == "folder") QVERIFY(QDir().mkdir(lock));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        QtPlatform desktop;
        QVERIFY(desktop.WriteSettings(GameWrite));
        QVERIFY(desktop.WriteSetting("Layout", "Theme", "121"));
        QCOMPARE(desktop.ReadSetting("Layout", "Theme", "101"), QString("121"));
        QCOMPARE(Beside(), QStringList{"Quintalor.conf.lock"});
        QCOMPARE(Mode(m_file), 0600);
    }

    void foreignValues_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("plain") << QByteArray("[A]\nk=v\n") << false;
        QTest::newRow("escaped at") << QByteArray("[A]\nk=@@v\n") << false;
        QTest::newRow("at inside") << QByteArray("[A]\nk=v@w, x@y\n") << false;
        QTest::newRow("at in quotes after a comma") << QByteArray("[A]\nk=\"a,@b\"\n") << false;
        QTest::newRow("escaped quote") << QByteArray("[A]\nk=\"a\\\",@b\"\n") << false;
        QTest::newRow("comment") << QByteArray("; k=@Variant(x)\n[A]\n") << false;
        QTest::newRow("at first") << QByteArray("[A]\nk=@v\n") << true;
        QTest::newRow("at alone") << QByteArray("[A]\nk=@") << true;
        QTest::newRow("at after comma") << QByteArray("[A]\nk=v,@w\n") << true;
        QTest::newRow("at after quote and blanks") << QByteArray("[A]\nk= \" @w\"\n") << true;
        QTest::newRow("at after quoted comma") << QByteArray("[A]\nk=\"a\",@b\n") << true;
    }
    void foreignValues() {
        QFETCH(QByteArray, text);
        QFETCH(bool, foreign);
        QCOMPARE(platform::HoldsForeignValue(text), foreign);
    }
};

QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
