// The Options command on the table: guarded, busy while open, and a
// confirmed dialog restarts the table with the new language and theme.
#include "table_fixture.h"

#include "options/frmOptions.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QtTest>

using platform::MsgAnswer;

class OptionsTableTest : public QObject {
    Q_OBJECT
  private slots:
    void confirmedOptionsRestartTheTable();
    void lockedOptionsNeedThePassword();
};

void OptionsTableTest::confirmedOptionsRestartTheTable() {
    TableFixture f;
    // The shipped German strings in the test's own program folder.
    QVERIFY(QDir(f.folder.path()).mkpath(QStringLiteral("LANGUAGE/STRINGS")));
    QVERIFY(QFile::copy(QStringLiteral(QUINTALOR_PROGRAM_DIR "/LANGUAGE/STRINGS/GERMAN.LNG"),
                        f.folder.filePath(QStringLiteral("LANGUAGE/STRINGS/GERMAN.LNG"))));
    f.table->lblNew_Click();
    f.table->imgBet_MouseDown(1);
    bool busyWhileOpen = false;
    f.os->messageAnswers = {MsgAnswer::OK}; // the restart question
    f.os->modalHandlers.push_back([&](QDialog* d) {
        busyWhileOpen = f.table->Busy;
        auto* options = qobject_cast<frmOptions*>(d);
        options->cmbLanguage->setCurrentIndex(
            options->cmbLanguage->findData(QStringLiteral("german.lng")));
        options->cmbTheme->setCurrentIndex(3);
        options->cmdOK_Click();
        return int(d->result());
    });
    f.table->lblOptions_Click();
    QVERIFY(busyWhileOpen);
    QVERIFY(!f.table->Busy);
    QCOMPARE(f.os->settings.value(QStringLiteral("Layout/Language File")),
             QStringLiteral("german.lng"));
    QCOMPARE(f.os->settings.value(QStringLiteral("Layout/Theme")), QStringLiteral("131"));
    // The game in progress ended; the table shows the new texts and theme.
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin));
    QVERIFY(Credit.IsZero());
    QCOMPARE(f.table->lblNew->text(), QStringLiteral("Neu"));
    QCOMPARE(f.table->lblQuit->text(), QStringLiteral("Beenden"));
    QCOMPARE(f.table->imgCard[0]->Picture(), 133);
    QCOMPARE(f.table->imgShowHand->Picture(), 132);
}

void OptionsTableTest::lockedOptionsNeedThePassword() {
    TableFixture f;
    ApplyPassword = true;
    LockOther = true;
    f.table->lblOptions_Click(); // the password window is cancelled
    f.table->lblScores_Click();
    QCOMPARE(f.os->modalDialogs,
             QStringList({QStringLiteral("frmSecurities"), QStringLiteral("frmSecurities")}));
    LockOther = false;
    f.table->lblScores_Click();
    QCOMPARE(f.os->modalDialogs.last(), QStringLiteral("frmTopTen"));
}

QTEST_MAIN(OptionsTableTest)
#include "test_options_table.moc"
