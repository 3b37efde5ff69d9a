// The real settings store over a file of the test's own: files the game never
// writes are set aside before the reader sees them, writes replace the file
// whole and keep it owner-only, and a write that cannot be done says so.

#include "platform/QtPlatform.h"
#include "platform/SettingsFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using platform::QtPlatform;
using platform::SettingValue;

namespace {

// A value as the reader's binary form writes it: a string list of a claimed
// 2^31 - 16 entries, in the escapes of the settings file.
const QByteArray HugeVariant = "@Variant(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xf0)";

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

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
            {"Layout", "Name", QStringLiteral("Dänisch, ß.lng")}};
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
