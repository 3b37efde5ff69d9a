/*
 * Checks the password lock at two levels: the hash functions on their own, and CheckPassword
 * together with the window it opens. The stored password may be empty, plain text or an Argon2
 * hash, and the tests follow each form from the store through the typed attempts to the verdict.
 * The window is modal, so the player's part is queued as a handler before CheckPassword is called.
 * A plain password that opens the lock is replaced by its hash, so a successful check can change
 * the settings.
 */
#include "language/mdlLanguage.h"
#include "options/frmSecurities.h"
#include "options/mdlPasswordHash.h"
#include "options/mdlSecurities.h"
#include "options_fixture.h"
#include "rules/mdlGameState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <sodium.h>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Stands for a press of Cancel in a list of attempts. It is told apart by its text alone, so no
// test can use this text as a password.
const QString Cancel = QStringLiteral("<cancel>");

// Answers the password window with one attempt per entry: the text typed and
// OK, or Cancel. Records the box's text after each attempt.
std::function<int(QDialog*)> TypeAttempts(QStringList attempts, QStringList* textsAfter) {
    // The list is copied, because the handler runs after this function has returned. Only the
    // address of textsAfter is kept, so that list must live until the window has closed.
    return [attempts, textsAfter](QDialog* d) {
        auto* w = qobject_cast<frmSecurities*>(d);
        // The lambda returns an int, and QVERIFY would leave it with a bare return; qFatal ends
        // the run instead.
        if (!w) qFatal("the lock showed another window");
        for (const QString& a : attempts) {
            if (a == Cancel) {
                w->cmdCancel_Click();
            } else {
                w->txtPassword->setText(a);
                w->cmdOK_Click();
            }
            // Null means that the caller does not want the texts.
            if (textsAfter) *textsAfter << w->txtPassword->text();
        }
        // With no attempts at all the window still has its first result, Rejected, which is how
        // the rows stand for its close box.
        return w->result();
    };
}

} // namespace

class TestPasswordLock : public QObject {
    Q_OBJECT
  private slots:
    void hashIsSaltedAndVerifies();
    void recognisesTheHashedForm_data();
    void recognisesTheHashedForm();
    void otherParametersNeverMatch_data();
    void otherParametersNeverMatch();
    void checkPassword_data();
    void checkPassword();
    void plainStoredValueIsReplacedByItsHash();
    void windowControls();
};

void TestPasswordLock::hashIsSaltedAndVerifies() {
    const QString password = QStringLiteral("Pässwörd 1");
    const QString first = HashPassword(password);
    const QString second = HashPassword(password);
    // The text names its own algorithm, which is how a hash is told from a plain password later.
    QVERIFY(first.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!first.contains(password));
    QVERIFY(first != second); // a fresh salt each time
    QVERIFY(IsHashedPassword(first));
    QVERIFY(VerifyHashedPassword(password, first));
    // The salt is part of the stored text, so each hash can be verified by itself although the two
    // differ.
    QVERIFY(VerifyHashedPassword(password, second));
    // Letter case counts beyond ASCII too: only the first letter differs here, and in the next
    // line only an umlaut.
    QVERIFY(!VerifyHashedPassword(QStringLiteral("pässwörd 1"), first));
    QVERIFY(!VerifyHashedPassword(QStringLiteral("Passwörd 1"), first));
    QVERIFY(!VerifyHashedPassword(QString(), first));
    // An empty password is hashed and verified like another; it is no special case at this level.
    QVERIFY(VerifyHashedPassword(QString(), HashPassword(QString())));
}

// The form is recognised by its prefix, in exact letter case, and by its length. The rest is not
// examined: the rows ending in "abc" are no complete hashes and still count as hashed.
void TestPasswordLock::recognisesTheHashedForm_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hashed");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("plain") << "secret" << false;
    QTest::newRow("argon2id") << "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$abc" << true;
    QTest::newRow("argon2i") << "$argon2i$v=19$m=32768,t=4,p=1$c29tZXNhbHQ$abc" << true;
    QTest::newRow("upper case prefix") << "$ARGON2ID$v=19$" << false;
    // The prefix has 10 characters, so the text has 210, while a libsodium hash string fits in 128
    // bytes with its closing zero.
    QTest::newRow("too long for a hash") << "$argon2id$" + QString(200, 'a') << false;
}

void TestPasswordLock::recognisesTheHashedForm() {
    QFETCH(QString, stored);
    QFETCH(bool, hashed);
    QCOMPARE(IsHashedPassword(stored), hashed);
    // A damaged hash opens nothing and does not crash.
    QVERIFY(!VerifyHashedPassword(QStringLiteral("abc"), stored));
}

namespace {

// "pw" hashed by algorithm alg at opslimit and memlimit (bytes).
QString HashOfPw(int alg, unsigned long long ops, size_t mem) {
    char out[crypto_pwhash_STRBYTES] = {};
    // The 2 is the length of "pw" in bytes. Hashing fails when the memory cannot be had, and the
    // empty result then trips the prefix check in the test.
    if (crypto_pwhash_str_alg(out, "pw", 2, ops, mem, alg) != 0) return QString();
    return QString::fromLatin1(out);
}

} // namespace

// A stored hash made with other parameters than the game's own is a wrong
// password, even for the right one, and is refused without being run.
void TestPasswordLock::otherParametersNeverMatch_data() {
    QTest::addColumn<QString>("stored");
    const int id = crypto_pwhash_ALG_ARGON2ID13;
    const unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // One step away from the parameters that match: the interactive limit is 2 passes, so this is
    // 3.
    QTest::newRow("more passes") << HashOfPw(id, ops + 1, mem);
    // 8 MiB in place of the interactive 64 MiB.
    QTest::newRow("less memory") << HashOfPw(id, ops, 8 * 1024 * 1024);
    QTest::newRow("argon2i") << HashOfPw(crypto_pwhash_ALG_ARGON2I13, 4, 32 * 1024 * 1024);
    QString endless = HashOfPw(id, ops, mem);
    // Edited in the text, because a hash with 4294967295 passes could not be computed in any
    // useful time. A check that ran it would hang the test. If the text to replace were not found,
    // the hash would stay good and the test would fail.
    endless.replace(QStringLiteral(",t=2,"), QStringLiteral(",t=4294967295,"));
    QTest::newRow("endless passes") << endless;
    QString lanes = HashOfPw(id, ops, mem);
    // The same trick with the number of lanes, which libsodium itself sets to 1.
    lanes.replace(QStringLiteral(",p=1$"), QStringLiteral(",p=16777215$"));
    QTest::newRow("many lanes") << lanes;
}

void TestPasswordLock::otherParametersNeverMatch() {
    QFETCH(QString, stored);
    // Without this an empty text from a failed hashing would be refused below and look like a
    // success.
    QVERIFY(stored.startsWith(QStringLiteral("$argon2")));
    // It still counts as hashed, so it is not taken for a plain password that could be opened by
    // typing it.
    QVERIFY(IsHashedPassword(stored));
    QVERIFY(!VerifyHashedPassword(QStringLiteral("pw"), stored));
    // The counterpart: the same helper with the interactive limits does match, so the refusal
    // above is due to the parameters alone.
    QVERIFY(
        VerifyHashedPassword(QStringLiteral("pw"), HashOfPw(crypto_pwhash_ALG_ARGON2ID13,
                                                            crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                            crypto_pwhash_MEMLIMIT_INTERACTIVE)));
}

void TestPasswordLock::checkPassword_data() {
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("stored"); // "#x": the hashed form of x
    QTest::addColumn<QStringList>("attempts");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("wrongBoxes");
    QTest::addColumn<bool>("kept"); // the stored value; a plain one that opens becomes its hash

    QTest::newRow("lock off asks nothing")
        << false << "#secret" << QStringList{} << true << 0 << true;
    // An empty stored password opens to an empty box, and it stays empty in the store instead of
    // becoming a hash.
    QTest::newRow("no password, empty box") << true << "" << QStringList{""} << true << 0 << true;
    QTest::newRow("no password, something typed")
        << true << "" << QStringList{"x", Cancel} << false << 1 << true;
    QTest::newRow("hashed, right")
        << true << "#Secret 1" << QStringList{"Secret 1"} << true << 0 << true;
    QTest::newRow("hashed, other letter case")
        << true << "#Secret 1" << QStringList{"secret 1", Cancel} << false << 1 << true;
    QTest::newRow("hashed, trailing blank counts")
        << true << "#Secret 1" << QStringList{"Secret 1 ", Cancel} << false << 1 << true;
    QTest::newRow("hashed, wrong twice then right")
        << true << "#Secret 1" << QStringList{"a", "b", "Secret 1"} << true << 2 << true;
    QTest::newRow("hashed, empty box")
        << true << "#Secret 1" << QStringList{"", Cancel} << false << 1 << true;
    // The row where the stored value changes: it was plain and opened, so its hash takes its
    // place. The next row shows that a wrong try leaves it plain.
    QTest::newRow("plain, exact") << true << "Open Sesame" << QStringList{"Open Sesame"} << true
                                  << 0 << false;
    QTest::newRow("plain, other letter case")
        << true << "Open Sesame" << QStringList{"open sesame", Cancel} << false << 1 << true;
    QTest::newRow("cancel at once")
        << true << "#Secret 1" << QStringList{Cancel} << false << 0 << true;
    QTest::newRow("closed with the close box")
        << true << "#Secret 1" << QStringList{} << false << 0 << true;
}

void TestPasswordLock::checkPassword() {
    QFETCH(bool, apply);
    QFETCH(QString, stored);
    QFETCH(QStringList, attempts);
    QFETCH(bool, opens);
    QFETCH(int, wrongBoxes);
    QFETCH(bool, kept);

    OptionsFixture f;
    const QString storedValue = stored.startsWith('#') ? HashPassword(stored.mid(1)) : stored;
    f.Store({{"Securities/Password", storedValue},
             {"Securities/Apply Password", apply ? "1" : "0"},
             {"Securities/Other", "1"}});
    QStringList textsAfter;
    // Queued even when the lock is off; the list of windows below then shows that it was not used.
    f.p.modalHandlers.push_back(TypeAttempts(attempts, &textsAfter));

    QCOMPARE(CheckPassword(), opens);
    // Holds after a right password too: the verdict is the return value, and the flag is not left
    // set for the next command.
    QCOMPARE(PasswordAccepted, false);
    QCOMPARE(f.p.modalDialogs, apply ? QStringList{"frmSecurities"} : QStringList{});
    QCOMPARE(int(f.p.boxes.size()), wrongBoxes);
    for (const auto& box : f.p.boxes) {
        QCOMPARE(box.text, QStringLiteral("Wrong Password!"));
        QCOMPARE(box.title, AppTitle);
        QCOMPARE(box.icon, MsgIcon::Error);
        QCOMPARE(box.buttons, MsgButtons::OK);
    }
    // A wrong try leaves the text for another go; leaving the window empties it.
    for (int i = 0; i < textsAfter.size(); ++i) {
        // The attempts of a row end with the right password or Cancel, so the last one closes the
        // window. For "a", "b", "Secret 1" the texts afterwards are "a", "b" and "".
        const bool left = i == textsAfter.size() - 1;
        QCOMPARE(textsAfter[i], left ? QString() : attempts[i]);
    }
    QCOMPARE(f.Stored("Securities/Password") == storedValue, kept);
}

void TestPasswordLock::plainStoredValueIsReplacedByItsHash() {
    OptionsFixture f;
    const QString plain = QStringLiteral("Open Sesame");
    f.Store({{"Securities/Password", plain}, {"Securities/Apply Password", "1"}});

    f.p.modalHandlers.push_back(TypeAttempts({plain}, nullptr));
    QVERIFY(CheckPassword());
    const QString hashed = f.Stored("Securities/Password");
    QVERIFY(hashed != plain);
    QVERIFY(IsHashedPassword(hashed));
    QVERIFY(VerifyHashedPassword(plain, hashed));
    // The global changes together with the store, so the next check in the same run already works
    // with the hash.
    QCOMPARE(Password, hashed);

    // The next check compares against the hash, which stays as it is.
    f.p.modalHandlers.push_back(TypeAttempts({plain}, nullptr));
    QVERIFY(CheckPassword());
    QCOMPARE(f.Stored("Securities/Password"), hashed);
    // Someone who can read the settings has the hash but not the password. The attempt counts as
    // wrong and leaves the window open, so Cancel ends it.
    f.p.modalHandlers.push_back(TypeAttempts({hashed, Cancel}, nullptr));
    QVERIFY(!CheckPassword()); // typing the stored text itself does not open it

    // A store that cannot take the hashed form: the player is told, the
    // command still opens, and the stored text keeps opening it.
    OptionsFixture g;
    g.Store({{"Securities/Password", plain}, {"Securities/Apply Password", "1"}});
    // Set after the plain password is stored, so it is the replacement by the hash that fails.
    g.p.settingsWriteFails = true;
    g.p.modalHandlers.push_back(TypeAttempts({plain}, nullptr));
    QVERIFY(CheckPassword());
    QCOMPARE(g.p.boxes.size(), size_t(1));
    QCOMPARE(g.p.boxes[0].text, Txt("ERRORS", "Settings Not Saved"));
    QCOMPARE(g.p.boxes[0].icon, MsgIcon::Warning);
    // The hash is taken over in memory only if the store took it; otherwise the two would differ
    // until the next start.
    QCOMPARE(Password, plain);
    QCOMPARE(g.Stored("Securities/Password"), plain);
}

void TestPasswordLock::windowControls() {
    OptionsFixture f;
    frmSecurities w;
    // The window is opened by hand here and not by CheckPassword, so the test has to fill it
    // itself.
    w.InitForm();
    QCOMPARE(w.windowTitle(), QStringLiteral("Securities"));
    QCOMPARE(w.lblTitleSecurities->text(), QStringLiteral("Password"));
    QCOMPARE(w.lblPassword->text(), QStringLiteral("Insert password for access, please..."));
    QCOMPARE(w.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(w.cmdCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(w.cmdHelp->text(), QStringLiteral("?"));
    // Being the default button, OK also answers to Enter in the password box.
    QVERIFY(w.cmdOK->isDefault());
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(w.txtPassword->text().isEmpty());
    QCOMPARE(w.txtPassword->echoMode(), QLineEdit::Password);
    QStyleOptionFrame opt;
    // A style may decide by the widget's state, so the option is filled from the box before the
    // style is asked for its password character.
    opt.initFrom(w.txtPassword);
    QCOMPARE(w.txtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &opt,
                                               w.txtPassword),
             int('*'));

    // "?" explains the lock, naming the places as the window and the
    // options dialog show them; the window stays open, nothing is accepted.
    w.show();
    // Help goes through a message box and not a modal window of its own, so no handler is queued
    // for it.
    QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
    QVERIFY(w.isVisible());
    QCOMPARE(f.p.boxes.size(), size_t(1));
    QCOMPARE(f.p.boxes[0].text,
             QStringLiteral("The password lock guards the commands chosen in Options, page "
                            "Securities. Type the password set there and press OK; Cancel leaves "
                            "the command undone."));
    QCOMPARE(f.p.boxes[0].title, AppTitle);
    QCOMPARE(f.p.boxes[0].icon, MsgIcon::Information);
    QCOMPARE(f.p.boxes[0].buttons, MsgButtons::OK);
    // Asking for help must not count as an answer to the lock.
    QVERIFY(!PasswordAccepted);
    // Esc is Cancel.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // Esc has to end as a refusal, since the result of the window decides whether the guarded
    // command runs.
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!PasswordAccepted);
}

QTEST_MAIN(TestPasswordLock)
#include "test_passwordlock.moc"
