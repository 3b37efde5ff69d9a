// Qt's own buttons and dialogs speak the language of the table, from the
// start and after the language changes.

#include "language/mdlLanguage.h"
#include "language/mdlQtTranslations.h"
#include "language_fixture.h"
#include "platform/QtPlatform.h"
#include "rules/mdlGameState.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

// Sets LanguageFile, calls LoadLanguage and reads the button texts of a message box, to see that
// Qt's own words change along with the string table. QtLocaleOf is checked apart from that, as the
// step from a language file's name to a locale. The language is global and carries over from row
// to row, so cleanupTestCase loads English again at the end.
class TestQtTranslations : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseShippedProgramFolder(); }
    void cleanupTestCase() {
        LanguageFile = QStringLiteral("ENGLISH.LNG");
        LoadLanguage();
    }

    void locales_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "GERMAN.LNG"
                                << "de";
        QTest::newRow("French, as the options store it") << "french.lng"
                                                         << "fr";
        QTest::newRow("Italian") << "Italian.lng"
                                 << "it";
        // English and names that are not known give an empty locale, and an empty locale is what
        // these rows expect in place of an error.
        QTest::newRow("English") << "ENGLISH.LNG" << QString();
        QTest::newRow("unknown") << "KLINGON.LNG" << QString();
        QTest::newRow("no name") << ".LNG" << QString();
    }
    void locales() {
        QFETCH(QString, file);
        QFETCH(QString, locale);
        QCOMPARE(QtLocaleOf(file), locale);
    }

    void boxesFollowTheLanguage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("buttons"); // Yes, No, Cancel
        QTest::newRow("German") << "german.lng" << QStringList{"&Ja", "&Nein", "Abbrechen"};
        QTest::newRow("French") << "french.lng" << QStringList{"&Oui", "&Non", "Annuler"};
        QTest::newRow("Italian") << "italian.lng" << QStringList{"&Sì", "&No", "Annulla"};
        // The rows run in this order in one process, so this one follows Italian and shows that a
        // translation is also taken away again.
        QTest::newRow("back to English") << "english.lng" << QStringList{"&Yes", "&No", "Cancel"};
    }
    void boxesFollowTheLanguage() {
        QFETCH(QString, file);
        QFETCH(QStringList, buttons);
        LanguageFile = file;
        LoadLanguage();
        // The box is made after LoadLanguage because a standard button gets its text when it is
        // added. It is filled but never shown.
        QMessageBox box;
        platform::PrepareMessageBox(box, Txt("DIALOGS", "Exit Game"), AppTitle,
                                    platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel);
        const QStringList shown{box.button(QMessageBox::Yes)->text(),
                                box.button(QMessageBox::No)->text(),
                                box.button(QMessageBox::Cancel)->text()};
        QCOMPARE(shown, buttons);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
