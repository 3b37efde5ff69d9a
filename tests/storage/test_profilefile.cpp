// Reading and writing profile files through ReadIniString and WriteIniString.

#include "storage/mdlAPI.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Drives the two profile functions through tables: a Read row gives the bytes of a file and the
// value expected from it, a Write row the bytes before and after one write. Further tests cover
// random content, failed writes and the files beside the target. Most tests reuse one file in a
// shared folder, so each writes or removes it before relying on its content.
class TestProfileFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The default name is the scratch file that the table tests overwrite row after row.
    QString Path(const char* name = "test.ini") const { return m_dir.filePath(name); }

  private slots:
    void Read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");
        const QByteArray simple = "[App]\r\nName=Value\r\nEmpty=\r\n";
        QTest::newRow("plain") << simple << "App"
                               << "Name"
                               << "d"
                               << "Value";
        QTest::newRow("names ignore case") << simple << "aPP"
                                           << "NAME"
                                           << "d"
                                           << "Value";
        // Blanks and tabs around the requested names are dropped before the search, so " App\t"
        // finds [App].
        QTest::newRow("requested names trimmed") << simple << " App\t"
                                                 << " Name "
                                                 << "d"
                                                 << "Value";
        QTest::newRow("missing key") << simple << "App"
                                     << "Other"
                                     << "dflt"
                                     << "dflt";
        QTest::newRow("missing section") << simple << "Other"
                                         << "Name"
                                         << "dflt"
                                         << "dflt";
        // A key that is there with nothing after its equals sign counts as found; the default is
        // for absent keys only.
        QTest::newRow("empty value is no default") << simple << "App"
                                                   << "Empty"
                                                   << "d"
                                                   << "";
        // Only the end is trimmed: " d  " becomes " d" and keeps its leading blank.
        QTest::newRow("default loses trailing spaces") << simple << "App"
                                                       << "X"
                                                       << " d  "
                                                       << " d";
        QTest::newRow("empty default") << simple << "App"
                                       << "X"
                                       << ""
                                       << "";
        QTest::newRow("blanks around section name") << QByteArray("  [ S 1 ]\nk=v\n") << "S 1"
                                                    << "k"
                                                    << ""
                                                    << "v";
        // The closing bracket is looked for from the end of the line, so "[a]b]" names the section
        // "a]b" and not "a".
        QTest::newRow("name to the last bracket") << QByteArray("[a]b]\nk=v\n") << "a]b"
                                                  << "k"
                                                  << ""
                                                  << "v";
        // The byte 1A at the end of the value is trimmed along with the blanks, while the blank
        // between v and w stays.
        QTest::newRow("blanks around key and value")
            << QByteArray("[s]\n\t k \t=  v w \x1A\n") << "s"
            << "k"
            << ""
            << "v w";
        // Splitting at the last equals sign would give the key "a=b" instead.
        QTest::newRow("first equals sign splits") << QByteArray("[s]\na=b=c\n") << "s"
                                                  << "a"
                                                  << ""
                                                  << "b=c";
        // The quotes go after the trimming, which is how a value can keep blanks at its ends.
        QTest::newRow("double quotes removed") << QByteArray("[s]\nk=\" x \"\n") << "s"
                                               << "k"
                                               << ""
                                               << " x ";
        QTest::newRow("single quotes removed") << QByteArray("[s]\nk='x'\n") << "s"
                                               << "k"
                                               << ""
                                               << "x";
        QTest::newRow("mixed quotes kept") << QByteArray("[s]\nk=\"x'\n") << "s"
                                           << "k"
                                           << ""
                                           << "\"x'";
        // A single character cannot be both the opening and the closing quote.
        QTest::newRow("lone quote kept") << QByteArray("[s]\nk=\"\n") << "s"
                                         << "k"
                                         << ""
                                         << "\"";
        // Of the two pairs around x the outer goes and the inner stays as part of the value.
        QTest::newRow("only one pair removed") << QByteArray("[s]\nk=\"\"x\"\"\n") << "s"
                                               << "k"
                                               << ""
                                               << "\"x\"";
        QTest::newRow("no inline comments") << QByteArray("[s]\nk=v ; c\n") << "s"
                                            << "k"
                                            << ""
                                            << "v ; c";
        // The key is asked for with its semicolon, so the default shows that the line was passed
        // over and not just that the names differ.
        QTest::newRow("comment line is no key") << QByteArray("[s]\n;k=v\n") << "s"
                                                << ";k"
                                                << "d"
                                                << "d";
        QTest::newRow("line without = is no key") << QByteArray("[s]\nk\n") << "s"
                                                  << "k"
                                                  << "d"
                                                  << "d";
        QTest::newRow("first duplicate key wins") << QByteArray("[s]\nk=1\nK=2\n") << "s"
                                                  << "k"
                                                  << ""
                                                  << "1";
        // The search ends with the first section of the name. The later [S] matches too when case
        // is ignored, but its b is never looked at.
        QTest::newRow("first duplicate section wins")
            << QByteArray("[s]\na=1\n[t]\n[S]\nb=2\n") << "s"
            << "b"
            << "d"
            << "d";
        QTest::newRow("key of another section") << QByteArray("[s]\n[t]\nk=v\n") << "s"
                                                << "k"
                                                << "d"
                                                << "d";
        QTest::newRow("keys before any section") << QByteArray("k=v\n[s]\n") << "s"
                                                 << "k"
                                                 << "d"
                                                 << "d";
        QTest::newRow("LF line ends") << QByteArray("[s]\na=1\nk=v\n") << "s"
                                      << "k"
                                      << ""
                                      << "v";
        // With CR not taken as a line end, the whole file would be one line and no key would be
        // found.
        QTest::newRow("CR-only line ends") << QByteArray("[s]\ra=1\rk=v\r[t]\rk=w") << "s"
                                           << "k"
                                           << ""
                                           << "v";
        QTest::newRow("CR-only, later section") << QByteArray("[s]\ra=1\r[t]\rk=w") << "t"
                                                << "k"
                                                << ""
                                                << "w";
        QTest::newRow("no final newline") << QByteArray("[s]\r\nk=v") << "s"
                                          << "k"
                                          << ""
                                          << "v";
        QTest::newRow("empty file") << QByteArray() << "s"
                                    << "k"
                                    << "d"
                                    << "d";
        // "[t" lacks its closing bracket, so it is a line without meaning and k still belongs to
        // section s.
        QTest::newRow("unclosed section opens none") << QByteArray("[s]\na=1\n[t\nk=v\n") << "s"
                                                     << "k"
                                                     << ""
                                                     << "v";
        QTest::newRow("unclosed section not found") << QByteArray("[t\nk=v\n") << "t"
                                                    << "k"
                                                    << "d"
                                                    << "d";
        // The length is given because a NUL would otherwise end the literal. Of the value "ab",
        // NUL, "cd" only the part before the NUL is returned.
        QTest::newRow("NUL ends the value") << QByteArray("[s]\nk=ab\0cd\n", 12) << "s"
                                            << "k"
                                            << ""
                                            << "ab";
        // NUL bytes on lines of their own do no harm to the lines around them, nor do they end the
        // file.
        QTest::newRow("NUL bytes elsewhere") << QByteArray("\0\n[s]\n\0\nk=v\n\0", 13) << "s"
                                             << "k"
                                             << ""
                                             << "v";
        // Bytes in names and values are read as Windows-1252: C4 is the letter of the section
        // asked for, and 80 comes back as the euro sign. The K differs in case on purpose.
        QTest::newRow("code page both ways")
            << QByteArray("[s\xC4]\nk\xE9=\x80 \xFC\n") << "s\u00C4"
            << "K\u00E9"
            << ""
            << "\u20AC \u00FC";
        // A result holds at most 254 characters and the rest is dropped without a sign.
        QTest::newRow("300 characters cut to 254") << "[s]\nk=" + QByteArray(300, 'x') + "\n"
                                                   << "s"
                                                   << "k"
                                                   << "" << QString(254, 'x');
        QTest::newRow("254 characters kept") << "[s]\nk=" + QByteArray(254, 'y') + "\n"
                                             << "s"
                                             << "k"
                                             << "" << QString(254, 'y');
        // The limit applies to the default as well, here with an empty file.
        QTest::newRow("long default cut to 254") << QByteArray() << "s"
                                                 << "k" << QString(300, 'd') << QString(254, 'd');
        // 10,485,760 bytes of value and no line end after them; the answer is still the first 254
        // characters.
        QTest::newRow("10 MB value") << "[s]\nk=" + QByteArray(10 << 20, 'z') << "s"
                                     << "k"
                                     << "" << QString(254, 'z');
        // The long name is made of the letter s alone. Were it cut down or compared only at its
        // start, it could pass for section s and give "v".
        QTest::newRow("10 MB section line") << "[" + QByteArray(10 << 20, 's') + "\nk=v\n[s]\nk=w\n"
                                            << "s"
                                            << "k"
                                            << ""
                                            << "w";
        // A long run of opening brackets with no closing one opens no section, so k is still found
        // in s. Searching the line anew from each bracket would take far too long here.
        QTest::newRow("10 MB line of brackets") << "[s]\n" + QByteArray(10 << 20, '[') + "\nk=v\n"
                                                << "s"
                                                << "k"
                                                << ""
                                                << "v";
    }
    void Read() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, defaultValue);
        // Each row overwrites the whole file, so nothing is left over from the row before.
        WriteBytes(Path(), file);
        QTEST(ReadIniString(section, key, defaultValue, Path()), "expected");
    }

    void ReadMissingFileGivesDefault() {
        QCOMPARE(ReadIniString("s", "k", "default", Path("none.ini")), QString("default"));
        QCOMPARE(ReadIniString("s", "k", "", Path("none.ini")), QString());
        // A path that exists but cannot be read as a file gives the default, just as a missing one
        // does.
        QCOMPARE(ReadIniString("s", "k", "d", m_dir.path()), QString("d")); // a folder
        QCOMPARE(ReadIniString("s", "k", "d", ""), QString("d"));
    }

    void RandomBytesNeverBreakARead() {
        // The fixed seed makes every run produce the same bytes, so a failure can be repeated.
        QRandomGenerator rng(20261221);
        for (int round = 0; round < 200; ++round) {
            // Between 1 and 3999 bytes, as the upper bound is left out. The loop below fills every
            // one of them.
            QByteArray bytes(rng.bounded(1, 4000), Qt::Uninitialized);
            for (char& c : bytes) {
                // Lean towards the bytes the format gives meaning to.
                static const char special[] = "[]=;\"'\r\n \t\0";
                // About one byte in four comes from the special list. sizeof counts the literal's
                // closing NUL too, so the index runs over 12 bytes, two of them NUL.
                c = rng.bounded(4) == 0 ? special[rng.bounded(int(sizeof special))]
                                        : char(rng.bounded(256));
            }
            WriteBytes(Path(), bytes);
            // What such a file holds cannot be foretold, so only the limit on length is checked.
            // The empty name and the lone bracket ask for sections that hardly fit the format.
            for (const char* section : {"s", "", "["})
                QVERIFY(ReadIniString(section, "k", "d", Path()).size() <= 254);
            // A write into such a file reads back.
            WriteIniString("Quintalor", "Key", "value", Path());
            // The bytes may end in the middle of a line or with an unclosed bracket, and the new
            // section must still start on a line of its own to be found.
            QCOMPARE(ReadIniString("Quintalor", "Key", "d", Path()), QString("value"));
        }
    }

    void Write_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // "<missing>" stands for no file at all, as opposed to the empty file of the next row. In
        // both cases the section is created along with the key.
        QTest::newRow("new file") << QByteArray("<missing>") << "App"
                                  << "key"
                                  << "string" << QByteArray("[App]\r\nkey=string\r\n");
        QTest::newRow("empty file") << QByteArray() << "App"
                                    << "k"
                                    << "v" << QByteArray("[App]\r\nk=v\r\n");
        // The line is rebuilt from the key as the file spells it and the new value: "  Key = old
        // " becomes "Key=new". The comments, the other key and the LF line ends stay as they were.
        QTest::newRow("replace in place, spelling kept")
            << QByteArray("; head\n[S]\n  Key = old  \n; c\nz=1\n") << "s"
            << "KEY"
            << "new" << QByteArray("; head\n[S]\nKey=new\n; c\nz=1\n");
        // The rewritten line keeps the ending it had; only added lines get CR and LF in these
        // rows.
        QTest::newRow("replace keeps CR-only ends") << QByteArray("[s]\rk=1\rm=2\r") << "s"
                                                    << "k"
                                                    << "9" << QByteArray("[s]\rk=9\rm=2\r");
        // The first duplicate is the one a read finds, so changing the second would have no effect
        // on later reads.
        QTest::newRow("replace first duplicate") << QByteArray("[s]\r\nk=1\r\nk=2\r\n") << "s"
                                                 << "k"
                                                 << "3" << QByteArray("[s]\r\nk=3\r\nk=2\r\n");
        // An empty value keeps the key with nothing after its equals sign. It does not delete the
        // line.
        QTest::newRow("empty value") << QByteArray("[s]\r\nk=1\r\n") << "s"
                                     << "k"
                                     << "" << QByteArray("[s]\r\nk=\r\n");
        // c goes right below a=1 and above the blank line, so the gap before [t] still parts the
        // two sections.
        QTest::newRow("new key after last non-blank line")
            << QByteArray("[s]\r\na=1\r\n\r\n[t]\r\nb=2\r\n") << "s"
            << "c"
            << "3" << QByteArray("[s]\r\na=1\r\nc=3\r\n\r\n[t]\r\nb=2\r\n");
        // The last line is given its missing end first; otherwise the file would read "a=1c=3".
        // The section is found although it is asked for as "S".
        QTest::newRow("new key in last section without final newline")
            << QByteArray("[s]\r\na=1") << "S"
            << "c"
            << "3" << QByteArray("[s]\r\na=1\r\nc=3\r\n");
        QTest::newRow("new key in an empty section") << QByteArray("[s]\r\n[t]\r\n") << "s"
                                                     << "c"
                                                     << "3" << QByteArray("[s]\r\nc=3\r\n[t]\r\n");
        QTest::newRow("new section at the end")
            << QByteArray("[s]\r\na=1\r\n") << "t"
            << "b"
            << "2" << QByteArray("[s]\r\na=1\r\n[t]\r\nb=2\r\n");
        // As with a new key, the open last line is closed before the section header follows.
        QTest::newRow("new section after a missing newline")
            << QByteArray("[s]\r\na=1") << "t"
            << "b"
            << "2" << QByteArray("[s]\r\na=1\r\n[t]\r\nb=2\r\n");
        // Section and key lose their blanks, but the value is written with its own, so the line is
        // "b= v ".
        QTest::newRow("names written trimmed") << QByteArray() << " t "
                                               << " b "
                                               << " v " << QByteArray("[t]\r\nb= v \r\n");
        // The euro sign becomes the byte 80, the accented letter E9, and the character the code
        // page lacks a question mark.
        QTest::newRow("code page, lacking characters become ?")
            << QByteArray() << "s"
            << "k"
            << "\u20AC\u00E9\u4E2D" << QByteArray("[s]\r\nk=\x80\xE9?\r\n");
        // The length of 15 takes in the closing NUL of the literal, so the file ends in the byte
        // FF and a NUL. Both, like the NUL in the first line, must survive the rewriting of k.
        QTest::newRow("other bytes kept") << QByteArray("\0\r\n[s]\r\nk=1\r\n\xFF", 15) << "s"
                                          << "k"
                                          << "2" << QByteArray("\0\r\n[s]\r\nk=2\r\n\xFF", 15);
        // Values and names the format could not read back are refused.
        const QByteArray keep = "[s]\r\nk=1\r\n";
        // Written out, the value would break in two and "b" would become a line of its own. The
        // refusal shows only in the file, which must be byte for byte what it was.
        QTest::newRow("refuses LF in value") << keep << "s"
                                             << "k"
                                             << "a\nb" << keep;
        QTest::newRow("refuses CR in value") << keep << "s"
                                             << "k"
                                             << "a\rb" << keep;
        QTest::newRow("refuses CR in key") << keep << "s"
                                           << "k\rx"
                                           << "v" << keep;
        QTest::newRow("refuses LF in section") << keep << "s\nx"
                                               << "k"
                                               << "v" << keep;
        // The line "a=b=v" would be read back as key a with the value "b=v".
        QTest::newRow("refuses = in key") << keep << "s"
                                          << "a=b"
                                          << "v" << keep;
        // A line starting with a semicolon is a comment to the reader, so the key could never be
        // found again.
        QTest::newRow("refuses comment key") << keep << "s"
                                             << ";k"
                                             << "v" << keep;
        // The name is judged after trimming, and a single blank leaves nothing.
        QTest::newRow("refuses empty key") << keep << "s"
                                           << " "
                                           << "v" << keep;
    }
    void Write() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Removed first, so that a "<missing>" row really starts without a file and not with that
        // of the row before.
        QFile::remove(Path());
        if (before != "<missing>") WriteBytes(Path(), before);
        WriteIniString(section, key, value, Path());
        // The second argument is what a file that does not exist gives, so a file that was never
        // made shows up as a plain difference.
        QTEST(ReadBytes(Path(), "<missing>"), "after");
    }

    void WriteThenReadEveryCodePageCharacter() {
        QString all;
        // 222 characters: codes 33 to 255 without 127. The codes 80 to 9F hex are not characters
        // of their own in Unicode's first 256, so the euro sign stands in for each. Equals signs,
        // semicolons, brackets and quotes are among the rest and must be plain text inside a
        // value.
        for (int code = 33; code < 256; ++code) // a leading blank is trimmed
            if (code != 127) all += QChar(code < 0x80 || code >= 0xA0 ? code : 0x20AC);
        QFile::remove(Path());
        WriteIniString("s", "k", all.left(200), Path());
        WriteIniString("s", "k2", all.mid(200), Path());
        // The first key holds 200 characters and the second the remaining 22. Joined they must
        // give the whole again, which also shows that adding k2 left k alone.
        QCOMPARE(ReadIniString("s", "k", "", Path()) + ReadIniString("s", "k2", "", Path()), all);
    }

    void FailedWriteLeavesEverythingAsItWas() {
        const QString nowhere = m_dir.filePath("no/such/folder/x.ini");
        // A write does not create the folders on the way to its file; it gives up without a sign.
        WriteIniString("s", "k", "v", nowhere);
        QVERIFY(!QFile::exists(nowhere));
        WriteBytes(Path("plain.ini"), "[s]\r\nk=1\r\n");
        WriteIniString("s", "k", "v", Path("plain.ini") + "/x.ini"); // a file as folder
        // Neither the file taken for a folder nor its content may suffer from the failed attempt.
        QCOMPARE(ReadBytes(Path("plain.ini")), QByteArray("[s]\r\nk=1\r\n"));
        WriteIniString("s", "k", "v", m_dir.path()); // a folder in the place of the file
        QVERIFY(QFileInfo(m_dir.path()).isDir());
    }

    void NoAccessLeavesTheFileWhole() {
        if (geteuid() == 0) QSKIP("file permissions do not bind the superuser");
        QTemporaryDir locked;
        const QString path = locked.filePath("x.ini");
        WriteBytes(path, "[s]\r\nk=1\r\n");
        // The file itself could still be written, but nothing new can be made in its folder. A
        // write that cannot put a replacement there must not turn to overwriting the file in
        // place.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        WriteIniString("s", "k", "2", path);
        WriteIniString("s", "new", "3", path);
        // The rights come back before the check, and they are needed again for removing the
        // temporary folder at the end.
        QFile::setPermissions(locked.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(ReadBytes(path), QByteArray("[s]\r\nk=1\r\n"));
        // A file that cannot be read is never replaced by one without its lines.
        QFile::setPermissions(path, QFile::WriteOwner);
        // The folder allows new files again, so a replacement could be made. Only the failed read
        // stands in its way: taking the unreadable file for an empty one would lose the lines it
        // holds.
        WriteIniString("s", "k", "2", path);
        // Reading is allowed again only now, for the comparison that follows.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadBytes(path), QByteArray("[s]\r\nk=1\r\n"));
    }

    // The names a write uses for its temporary file are its own: whatever the
    // player keeps beside the file, of any name, stays as it is.
    void WriteTouchesNothingBesideTheFile_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"file", "folder", "link"})
            QTest::newRow(kind) << kind;
    }
    void WriteTouchesNothingBesideTheFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath("x.ini");
        const QString victim = elsewhere.filePath("victim");
        // Every planted link points to this one file in another folder, so a write that went
        // through any link would change it.
        WriteBytes(victim, "mine\n");
        // Usual names for temporary files and backups, plus two built like a write's own, which
        // must look for another name if one is taken.
        const QStringList names{"x.ini.tmp", ".x.ini.tmp", "x.ini~", ".x.ini.quintalor-1-0.tmp",
                                // the shape of a temporary name, of a running process
                                ".x.ini.quintalor-1-0000abcd.tmp"};
        for (const QString& name : names) {
            const QString at = dir.filePath(name);
            if (kind == "file")
                WriteBytes(at, "mine\n");
            else if (kind == "folder")
                QVERIFY(QDir().mkdir(at));
            else
                QVERIFY(QFile::link(victim, at));
        }
        WriteIniString("s", "k", "v", path);
        QCOMPARE(ReadBytes(path), QByteArray("[s]\r\nk=v\r\n"));
        QStringList expected = names;
        // The target is the only entry that may be added.
        expected << "x.ini";
        expected.sort();
        // Equal lists show that no planted entry was removed and no temporary one left behind.
        // Hidden entries are asked for because several names begin with a dot. The folder lists by
        // name, hence the sorting of what is expected.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            expected);
        for (const QString& name : names) {
            const QFileInfo at(dir.filePath(name));
            if (kind == "file") QCOMPARE(ReadBytes(at.filePath()), QByteArray("mine\n"));
            if (kind == "folder") QVERIFY(at.isDir());
            // The link must still be a link to the same place, not a file put in its stead.
            if (kind == "link") QCOMPARE(at.symLinkTarget(), victim);
        }
        QCOMPARE(ReadBytes(victim), QByteArray("mine\n"));
    }

    void WriteLeavesNoTemporaryFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.ini");
        // The first write creates the file and the next four each add a key, so both ways of
        // writing are covered.
        for (int i = 0; i < 5; ++i)
            WriteIniString("s", QString("k%1").arg(i), "v", path);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.ini"});
        // The last key is there, so the clean folder is not simply the result of writes that did
        // nothing.
        QCOMPARE(ReadIniString("s", "k4", "", path), QString("v"));
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profilefile.moc"
