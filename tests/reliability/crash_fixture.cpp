/*
 * Builds a repeatable series of profile writes and the file they start from, and reads back a
 * top-ten table and a folder's remaining entries, so that states can be compared exactly.
 */
#include "crash_fixture.h"

#include "records/mdlVideoPoker.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"

#include <QDir>

namespace crash {

// Step 5 writes App, Key1: 155,000 times 'f', then "5". Section and key repeat after 12 steps, so
// step 12 overwrites step 0's entry.
ProfileStep Step(int i) {
    const QString section = i % 3 == 0 ? QStringLiteral("Second") : QStringLiteral("App");
    const QString key = QStringLiteral("Key%1").arg(i % 4);
    // Each step's value differs from every other, so each state is distinct.
    const QString value = QString(150000 + 1000 * i, QChar(u'a' + i % 26)) + QString::number(i);
    return {section, key, value};
}

QByteArray InitialProfile() {
    QByteArray file = "; kept as it is\r\n[App]\r\nKeep=me\r\n";
    for (int k = 0; k < 4; ++k)
        file += "Key" + QByteArray::number(k) + "=" + QByteArray(100000, 'z') + "\r\n";
    file += "[Second]\r\nOther=1\r\n";
    return file;
}

QStringList TopTenRowsOf(const QString& path) {
    QStringList rows;
    // The defaults are hex too, because whatever is read gets decoded.
    const QString zero = TextToHex(QStringLiteral("0"));
    const QString maker = TextToHex(MakerText());
    for (int n = 1; n <= TopTenRows; ++n)
        rows << HexToText(ReadIniString(TopTenSection, TopTenScoreKey(n), zero, path)) +
                    QLatin1Char('|') +
                    HexToText(ReadIniString(TopTenSection, TopTenNameKey(n), maker, path));
    return rows;
}

QStringList OtherEntries(const QString& folder, const QString& name) {
    QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Hidden entries are listed as well, so a leftover dot file counts.
    entries.removeAll(name);
    return entries;
}

} // namespace crash
