// Under a translation every text the player meets is in that language: each
// window, box and file dialog, and the words drawn into the pictures. An
// English word is one of the words the same texts and dialogs show in
// English; the few that rightly stay are listed, with why.

#include "language/mdlLanguage.h"
#include "media/frmAboutBox.h"
#include "platform/QtPlatform.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "table/frmVideoPoker.h"
#include "windows_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Words that stay in every language: the product's name; the captions of the
// counters and the sound list's "Beep" and "Wav", which the table and the
// options keep as they are in every language; the button every language
// calls OK; the copyright holders' names and line; the names of devices and
// formats; and each language listed by its own name.
const QStringList Everywhere = {"Quintalor", "CREDIT",    "HAND",     "BET",     "Beep", "Wav",
                                "OK",        "Copyright", "Team",     "CD",      "MIDI", "Max",
                                "Deutsch",   "English",   "Français", "Italiano"};

// Words a language shares with English: poker's own words where that
// language uses them, and words that are spelt alike.
const QHash<QString, QStringList> Shared = {
    {"german.lng",
     {"Straight", "Flush", "Full", "House", "Name", "Version", "Info", "Hand", "Ghetto", "in",
      "Start"}},
    {"french.lng",
     {"Full", "flush", "Double", "Version", "Options", "Scores", "Ghetto", "application", "place",
      "table", "parent", "Type"}},
    {"italian.lng", {"Full", "Poker", "Password", "Ghetto", "file", "in", "No"}},
};

struct Seen {
    QString where;
    QString text;
};

void Add(QList<Seen>& seen, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) seen.append({where, text});
}

// Every text a window shows: its title, labels, buttons and their tips, list
// entries, fields, and the column heads of its views.
void CollectTexts(QWidget* window, const QString& name, QList<Seen>& seen) {
    Add(seen, name + " title", window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow()) continue;
        const QString where = name + " " + w->metaObject()->className();
        Add(seen, where + " tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) Add(seen, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(seen, where, QString(button->text()).remove('&'));
        if (auto* field = qobject_cast<QLineEdit*>(w)) Add(seen, where, field->placeholderText());
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                Add(seen, where, list->itemText(i));
        if (auto* view = qobject_cast<QHeaderView*>(w)) {
            if (!view->model()) continue;
            for (int i = 0; i < view->count(); ++i)
                Add(seen, where, view->model()->headerData(i, view->orientation()).toString());
        }
    }
}

// What the player meets under the language in use: every window of the
// fixture with every page of the credits, the Save and Open dialogs as the
// table asks for them, and the words of the pictures.
QList<Seen> EverythingShown(WindowsFixture& f) {
    QList<Seen> seen;
    const auto windows = f.BuildWindows();
    for (const auto& w : windows)
        CollectTexts(w.widget, w.name, seen);

    auto* table = qobject_cast<frmVideoPoker*>(windows.front().widget);
    table->lblNew_Click();
    table->lblSave_Click();
    table->lblOpen_Click();
    for (const platform::FileDialogOptions& o : f.os->fileDialogs) {
        QFileDialog dialog(nullptr, QString(), f.folder.path(), o.filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(o.fileMustExist ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        CollectTexts(&dialog, "file dialog", seen);
    }
    for (const PictureWordPlace& w : PictureWordPlaces())
        Add(seen, QStringLiteral("picture %1").arg(w.picture), w.text);
    return seen;
}

// The words of a text: runs of two letters or more (single letters are card
// ranks and marks). A folder's path and a file pattern ("(*.qtg)") are no words.
QStringList Words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.[^)]*\\)"));
    QStringList words;
    if (text.startsWith(QLatin1Char('/'))) return words;
    for (const auto& m : word.globalMatch(QString(text).remove(pattern)))
        words << m.captured();
    return words;
}

// The English words: those of every built-in text, and of everything shown
// with the English language file (which adds Qt's own English), but for the
// names of the credits, the top ten and the splash screen, which are names.
QSet<QString> EnglishWords() {
    QSet<QString> english;
    const auto addAll = [&](const QString& text) {
        for (const QString& w : Words(text))
            english.insert(w.toCaseFolded());
    };
    for (const StringKey& k : StringKeys)
        addAll(QString::fromUtf8(k.defaultText));
    for (const StringKey& k : ExtraStringKeys)
        addAll(QString::fromUtf8(k.defaultText));
    WindowsFixture f;
    f.UseLanguage("english.lng");
    for (const Seen& s : EverythingShown(f))
        if (!s.where.startsWith("about") && !s.where.startsWith("top ten") &&
            !s.where.startsWith("splash"))
            addAll(s.text);
    return english;
}

} // namespace

class TestForeignWords : public QObject {
    Q_OBJECT
    QSet<QString> m_english;

  private slots:
    void initTestCase() {
        m_english = EnglishWords();
        // The words the windows and dialogs show in English, Qt's included.
        for (const char* w : {"cancel", "save", "open", "credit", "hold", "look", "pays", "level",
                              "black", "thank", "name"})
            QVERIFY2(m_english.contains(w), w);
    }

    void everyTextInTheLanguage_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"german.lng", "french.lng", "italian.lng"})
            QTest::newRow(file) << QString(file);
    }
    void everyTextInTheLanguage() {
        QFETCH(QString, file);
        WindowsFixture f;
        f.UseLanguage(file);
        QSet<QString> allowed;
        for (const QString& w : Everywhere + Shared.value(file))
            allowed.insert(w.toCaseFolded());

        // Each English word once, with the first place it shows.
        QMap<QString, QString> found;
        int texts = 0;
        for (const Seen& s : EverythingShown(f)) {
            ++texts;
            for (const QString& w : Words(s.text)) {
                const QString folded = w.toCaseFolded();
                if (m_english.contains(folded) && !allowed.contains(folded) &&
                    !found.contains(folded))
                    found.insert(folded,
                                 QStringLiteral("\"%1\" in %2: \"%3\"").arg(w, s.where, s.text));
            }
        }
        QVERIFY(texts > 150);
        const QStringList faults = found.values();
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }
};

QTEST_MAIN(TestForeignWords)
#include "test_foreignwords.moc"
