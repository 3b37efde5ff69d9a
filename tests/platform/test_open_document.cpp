// The real document opener: what cannot be shown is reported, at once when
// there is no file or nothing to hand it to, and later when the desktop's
// opener gives up on it. A stand-in opener on PATH plays the desktop's part.

#include "platform/QtPlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using platform::QtPlatform;

class TestOpenDocument : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QString m_page;

    // An opener that notes the argument it was given and exits with code.
    void PlantOpener(int code) {
        const QString path = m_dir.filePath(QStringLiteral("bin/xdg-open"));
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(Given()) +
                     "\"\nexit " + QByteArray::number(code) + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString Given() const { return m_dir.filePath(QStringLiteral("given")); }

  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
        m_page = m_dir.filePath(QStringLiteral("-a page.html"));
        QFile page(m_page);
        QVERIFY(page.open(QIODevice::WriteOnly));
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))));
    }
    void cleanupTestCase() { qputenv("PATH", m_oldPath); }
    void init() {
        QFile::remove(m_dir.filePath(QStringLiteral("bin/xdg-open")));
        QFile::remove(Given());
    }

    // No file, or none a program could read through to the end, is told at once.
    void notAFileFailsAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.html";
        QTest::newRow("a folder") << "bin";
        QTest::newRow("a FIFO") << "fifo.html";
    }
    void notAFileFailsAtOnce() {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        if (name == QLatin1String("fifo.html"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 || errno == EEXIST);
        PlantOpener(0);
        QtPlatform desktop;
        int failed = 0;
        desktop.OpenDocument(nullptr, path, [&] { ++failed; });
        QCOMPARE(failed, 1);
        QTest::qWait(50);
        QVERIFY(!QFile::exists(Given()));
    }

    // Without the opener (and, offscreen, without any other way) it fails at once.
    void noOpenerFailsAtOnce() {
        QtPlatform desktop;
        int failed = 0;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
        desktop.OpenDocument(nullptr, m_page, [&] { ++failed; });
        QCOMPARE(failed, 1);
    }

    // The opener's exit code says whether a program took the file.
    void theOpenerDecides_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("failures");
        QTest::newRow("shown") << 0 << 0;
        QTest::newRow("no program for it") << 3 << 1;
        QTest::newRow("the program failed") << 4 << 1;
    }
    void theOpenerDecides() {
        QFETCH(int, code);
        QFETCH(int, failures);
        PlantOpener(code);
        QtPlatform desktop;
        int failed = 0;
        desktop.OpenDocument(nullptr, m_page, [&] { ++failed; });
        QCOMPARE(failed, 0); // not before the opener has had its say
        QTRY_VERIFY(QFile::exists(Given()));
        if (failures)
            QTRY_COMPARE(failed, failures);
        else
            QTest::qWait(200);
        QCOMPARE(failed, failures);
        // A URL: a file whose name starts with '-' is no option to the opener.
        QFile given(Given());
        QVERIFY(given.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl(QString::fromUtf8(given.readAll())).toLocalFile(), m_page);
    }
};

QTEST_MAIN(TestOpenDocument)
#include "test_open_document.moc"
