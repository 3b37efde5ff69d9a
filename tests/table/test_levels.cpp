// The credit level pictures and the counters.
#include "table_fixture.h"

#include <QtTest>

// Sets Credit directly, calls the table's display methods and reads the pictures and labels back.
// ShowCreditLevel works from what it showed last, so the results of several tests depend on the
// order of their calls.
class LevelsTest : public QObject {
    Q_OBJECT
  private slots:
    void levelsForCredit_data();
    void levelsForCredit();
    void creditFallsBack();
    void unchangedCreditLoadsNothing();
    void modeZeroBlanksAndTheNextCallShowsAgain();
    void counters_data();
    void counters();
};

// Writes the six small level pictures as a string, first level on the left, with 1 for a picture
// and 0 for a blank.
static QString Smalls(const frmVideoPoker& t) {
    QString s;
    for (clsPicture* level : t.imgLevel)
        s += level->Picture() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void LevelsTest::levelsForCredit_data() {
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("smalls");
    QTest::addColumn<int>("large");
    QTest::newRow("200") << "200"
                         << "000000" << 0;
    // The first level starts above 200. The large picture is 201 for one small picture lit and
    // goes up by 2 per level, so two give 203 and six give 211.
    QTest::newRow("201") << "201"
                         << "100000" << 201;
    QTest::newRow("500") << "500"
                         << "100000" << 201;
    QTest::newRow("1000") << "1000"
                          << "110000" << 203;
    QTest::newRow("5000") << "5000"
                          << "111110" << 209;
    QTest::newRow("5001") << "5001"
                          << "111111" << 211;
    QTest::newRow("a million") << "1000000"
                               << "111111" << 211;
}

void LevelsTest::levelsForCredit() {
    QFETCH(QString, credit);
    QFETCH(QString, smalls);
    QFETCH(int, large);
    TableFixture f;
    Credit = *Currency::ParseLeading(credit);
    f.table->ShowCreditLevel();
    QCOMPARE(Smalls(*f.table), smalls);
    QCOMPARE(f.table->imgCurrentLevel->Picture(), large);
    // A lit small picture k has number 202 + 2 * k, from 202 to 212; blank ones are skipped, as
    // Smalls has checked them.
    for (int k = 0; k < 6; ++k)
        if (f.table->imgLevel[k]->Picture()) QCOMPARE(f.table->imgLevel[k]->Picture(), 202 + 2 * k);
}

void LevelsTest::creditFallsBack() {
    TableFixture f;
    frmVideoPoker& t = *f.table;
    Credit = Currency::FromUnits(3500);
    t.ShowCreditLevel();
    QCOMPARE(t.imgCurrentLevel->Picture(), 209);
    Credit = Currency::FromUnits(1500);
    t.ShowCreditLevel();
    QCOMPARE(Smalls(t), QStringLiteral("111000"));
    QCOMPARE(t.imgCurrentLevel->Picture(), 205);
    // Between two ranges the large picture stays; below 0 too.
    Credit = *Currency::ParseLeading(u"500.5");
    t.ShowCreditLevel();
    // The small pictures follow the credit down to one, which alone would go with 201, while the
    // large one keeps the 205 of the previous call.
    QCOMPARE(Smalls(t), QStringLiteral("100000"));
    QCOMPARE(t.imgCurrentLevel->Picture(), 205);
    Credit = Currency::FromUnits(-3);
    t.ShowCreditLevel();
    QCOMPARE(Smalls(t), QStringLiteral("000000"));
    QCOMPARE(t.imgCurrentLevel->Picture(), 205);
}

void LevelsTest::unchangedCreditLoadsNothing() {
    TableFixture f;
    frmVideoPoker& t = *f.table;
    Credit = Currency::FromUnits(2500);
    t.ShowCreditLevel();
    // Loads are summed over the large and small pictures, so a reload of any of them by the second
    // call would raise the total.
    int loads = t.imgCurrentLevel->LoadCount();
    for (clsPicture* level : t.imgLevel)
        loads += level->LoadCount();
    t.ShowCreditLevel();
    int again = t.imgCurrentLevel->LoadCount();
    for (clsPicture* level : t.imgLevel)
        again += level->LoadCount();
    QCOMPARE(again, loads);
}

void LevelsTest::modeZeroBlanksAndTheNextCallShowsAgain() {
    TableFixture f;
    frmVideoPoker& t = *f.table;
    Credit = Currency::FromUnits(700);
    t.ShowCreditLevel();
    t.SetGameMode(ModeInsertCoin);
    QCOMPARE(t.imgCurrentLevel->Picture(), 0);
    // The same 700 as before the blanking. If mode zero kept the level as already shown, the next
    // call would load nothing and the picture would stay blank.
    Credit = Currency::FromUnits(700);
    t.ShowCreditLevel();
    QCOMPARE(t.imgCurrentLevel->Picture(), 203);
}

void LevelsTest::counters_data() {
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("shown");
    // The counter rounds halves away from zero, unlike the stake, which takes the even neighbour.
    QTest::newRow("12.5 rounds up") << "12.5"
                                    << "13";
    QTest::newRow("-12.5 away from zero") << "-12.5"
                                          << "-13";
    QTest::newRow("1500 grouped") << "1500"
                                  << "1,500";
    QTest::newRow("a million stays exact") << "1234567.25"
                                           << "1,234,567";
}

void LevelsTest::counters() {
    QFETCH(QString, credit);
    QFETCH(QString, shown);
    // The expected texts group digits with commas, so the locale is fixed before the table is
    // built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TableFixture f;
    Credit = *Currency::ParseLeading(credit);
    f.table->UpdateCreditLabels();
    QCOMPARE(f.table->lblCredit->text(), shown);
    // The bet counter keeps its right edge.
    Bet = 20;
    // The amounts come from the bet and must be recomputed before the labels: 20 units give 20 *
    // 500 = 10,000 at the top and 20 * 2 = 40 for Two Pair.
    UpdatePayouts();
    f.table->UpdateCreditLabels();
    // QRect::right() is left + width - 1, so 1 is added to get the real edge.
    QCOMPARE(f.table->lblBet->geometry().right() + 1, 577);
    QCOMPARE(f.table->lblHandCredit[0]->text(), QStringLiteral("10,000"));
    QCOMPARE(f.table->lblHandCredit[0]->geometry().right() + 1, 224);
    QCOMPARE(f.table->lblHandCredit[7]->text(), QStringLiteral("40"));
}

QTEST_MAIN(LevelsTest)
#include "test_levels.moc"
