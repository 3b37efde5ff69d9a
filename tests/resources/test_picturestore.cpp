/*
 * Checks the numbered picture store through its public calls: which numbers exist, how large each
 * picture is, what it shows and how it is described, then the icons, the hand cursor and the
 * control that displays the pictures. Many tests reduce a picture to its raw pixels and compare
 * those, taking RenderBitmap as a fresh drawing against which the cached result of LoadBitmap is
 * measured. The cache and the words drawn on the pictures are shared by the whole process, so one
 * test can affect the next. For that reason the test that switches the words to German puts the
 * defaults back before it ends.
 */
#include "controls/clsPicture.h"
#include "resources/Themes.h"
#include "resources/mdlPictures.h"

#include <QSignalSpy>
#include <QtTest>

#include <QPainter>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Brings every image to one format first, so that equal colours give equal bytes whatever format
// the drawing used. With four bytes to a pixel the rows carry no padding that could differ: 125 x
// 21 pixels give 10500 bytes. The result is a copy and outlives the local image. Width and height
// are not part of it.
QByteArray Pixels(const QImage& image) {
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes());
}

} // namespace

// Qt Test runs the slots in the order they are declared and calls a slot ending in _data first, to
// supply the rows for the test of the same name. The test that changes the picture words stands
// last, so a failure halfway through it cannot leave German words behind for another test.
class TestPictureStore : public QObject {
    Q_OBJECT
  private slots:
    void everyNumberHasItsSize_data();
    void everyNumberHasItsSize();
    void unknownNumbersGiveNothing_data();
    void unknownNumbersGiveNothing();
    void deviceRatioScalesThePixels();
    void cacheGivesTheSamePixmap();
    void cardFacesDifferPairwise();
    void themesDifferAndStateMatters();
    void descriptions_data();
    void descriptions();
    void iconsAndCursor();
    void cursorHotSpotOnTheFingerTip_data();
    void cursorHotSpotOnTheFingerTip();
    void pictureControlRemembersAndReports();
    void stretchedOnceLooksTheSame_data();
    void stretchedOnceLooksTheSame();
    void onlyAFewCardFacesStayCached();
    void wordsOfTheLanguageAreDrawn();
};

// Each row is a range of numbers, both ends included, that share one size. A theme takes five
// numbers from its base: with base 101 the table is 101, the bar 102, the back 103 and the two
// markers 104 and 105.
void TestPictureStore::everyNumberHasItsSize_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cards and jokers") << 1 << 54 << QSize(125, 175);
    QTest::newRow("buttons") << 80 << 95 << QSize(77, 21);
    for (const ThemeInfo& theme : Themes) {
        const int base = theme.base;
        // The base goes into the row names so that they stay distinct from theme to theme.
        const QByteArray t = QByteArray::number(base);
        QTest::newRow(t + " table") << base << base << QSize(663, 478);
        QTest::newRow(t + " bar") << base + 1 << base + 1 << QSize(208, 16);
        QTest::newRow(t + " back") << base + 2 << base + 2 << QSize(125, 175);
        QTest::newRow(t + " markers") << base + 3 << base + 4 << QSize(125, 21);
    }
    // Two kinds of picture alternate here: 201 is odd and expects 73 x 117, 202 is even and
    // expects 36 x 36.
    for (int n = 201; n <= 212; ++n)
        QTest::newRow(QByteArray::number(n)) << n << n << (n % 2 ? QSize(73, 117) : QSize(36, 36));
    QTest::newRow("characters") << 301 << 306 << QSize(161, 125);
    QTest::newRow("titles") << 401 << 402 << QSize(325, 125);
    QTest::newRow("portraits") << 403 << 407 << QSize(37, 37);
    QTest::newRow("side") << 501 << 501 << QSize(57, 161);
    QTest::newRow("logo") << 502 << 502 << QSize(148, 37);
    QTest::newRow("splash") << 503 << 503 << QSize(400, 247);
}

void TestPictureStore::everyNumberHasItsSize() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QSize, size);
    for (int n = first; n <= last; ++n) {
        QVERIFY2(BitmapExists(n), qPrintable(QString::number(n)));
        QCOMPARE(BitmapSize(n), size);
        // At ratio 1 the pixmap's own pixels equal the nominal size, so the two can be compared
        // directly.
        const QPixmap pm = LoadBitmap(n, 1);
        QCOMPARE(pm.size(), size);
        // Something was drawn: not a blank or one-colour picture.
        const QImage img = pm.toImage();
        // One differing pair of points is enough. For a 125 x 175 card the pairs are (62,87) with
        // (0,0) and (41,58) with (1,1); a picture of a single colour fails both.
        QVERIFY2(img.pixel(size.width() / 2, size.height() / 2) != img.pixel(0, 0) ||
                     img.pixel(size.width() / 3, size.height() / 3) != img.pixel(1, 1),
                 qPrintable(QString::number(n)));
        QVERIFY(!BitmapDescription(n).isEmpty());
    }
}

// Most of these lie just outside a valid range, such as 55 after the last joker, 79 and 96 around
// the buttons, or 213 after 212, so a range widened by one is caught. Zero, a negative number and
// a very large one are covered too.
void TestPictureStore::unknownNumbersGiveNothing_data() {
    QTest::addColumn<int>("number");
    for (int n : {0,   -1,  55,  79,  96,  100, 106, 110, 141, 150,  151,
                  155, 200, 213, 300, 307, 400, 408, 500, 504, 32767})
        QTest::newRow(QByteArray::number(n)) << n;
}

// An unknown number must yield an empty value from every call, at the default ratio as well as at
// 2, so callers can test the result.
void TestPictureStore::unknownNumbersGiveNothing() {
    QFETCH(int, number);
    QVERIFY(!BitmapExists(number));
    QVERIFY(BitmapSize(number).isEmpty());
    QVERIFY(LoadBitmap(number).isNull());
    QVERIFY(LoadBitmap(number, 2).isNull());
    QVERIFY(RenderBitmap(number, 1).isNull());
    QVERIFY(BitmapDescription(number).isEmpty());
}

void TestPictureStore::deviceRatioScalesThePixels() {
    for (int n : {1, 80, 101, 203, 306, 503}) {
        const QPixmap one = LoadBitmap(n, 1);
        const QPixmap two = LoadBitmap(n, 2);
        // Button 80 is 77 x 21, so at ratio 2 it must hold 154 x 42 pixels yet still report 77 x
        // 21 once the ratio is divided out.
        QCOMPARE(two.size(), one.size() * 2);
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(two.deviceIndependentSize().toSize(), BitmapSize(n));
    }
    // A fractional ratio still covers the whole picture.
    const QPixmap odd = LoadBitmap(82, 1.5);
    // 77 * 1.5 is 115.5, which rounds to 116; a width cut down to 115 would lose the picture's
    // edge.
    QVERIFY(odd.width() >= qRound(77 * 1.5));
}

// Copies of one pixmap share a cacheKey, while a new drawing gets a new one, so equal keys show
// that the second load drew nothing. The last check shows that the ratio is part of what the cache
// looks up: without it, a picture made for ratio 1 would be handed out at ratio 2.
void TestPictureStore::cacheGivesTheSamePixmap() {
    QCOMPARE(LoadBitmap(40, 1).cacheKey(), LoadBitmap(40, 1).cacheKey());
    QCOMPARE(LoadBitmap(131, 2).cacheKey(), LoadBitmap(131, 2).cacheKey());
    QVERIFY(LoadBitmap(40, 1).cacheKey() != LoadBitmap(40, 2).cacheKey());
}

void TestPictureStore::cardFacesDifferPairwise() {
    // A set drops duplicates, so it reaches 54 entries only if no two faces, jokers included, have
    // the same pixels.
    std::set<QByteArray> faces;
    for (int n = 1; n <= 54; ++n)
        faces.insert(Pixels(RenderBitmap(n, 1)));
    QCOMPARE(int(faces.size()), 54);
}

void TestPictureStore::themesDifferAndStateMatters() {
    // Takes the same part from each theme, the table first and the two markers last; two themes
    // drawing it alike would leave the set too small.
    for (int part = 0; part < 5; ++part) {
        std::set<QByteArray> seen;
        for (const ThemeInfo& theme : Themes)
            seen.insert(Pixels(RenderBitmap(theme.base + part, 1)));
        QCOMPARE(seen.size(), Themes.size());
    }
    // Enabled and disabled buttons, lit and dark markers, the levels and moods.
    std::set<QByteArray> others;
    // Counts what is put in, to compare with what the set keeps. The four ranges add 16, 12, 6 and
    // 7, which is 41, and each theme adds 2. As all groups share one set, a match between groups
    // fails as well.
    int count = 0;
    for (int n = 80; n <= 95; ++n, ++count)
        others.insert(Pixels(RenderBitmap(n, 1)));
    for (int n = 201; n <= 212; ++n, ++count)
        others.insert(Pixels(RenderBitmap(n, 1)));
    for (int n = 301; n <= 306; ++n, ++count)
        others.insert(Pixels(RenderBitmap(n, 1)));
    for (int n = 401; n <= 407; ++n, ++count)
        others.insert(Pixels(RenderBitmap(n, 1)));
    // Across themes the markers were compared above; here the lit one must also differ from the
    // dark one of its own theme.
    for (const ThemeInfo& theme : Themes) {
        others.insert(Pixels(RenderBitmap(theme.base + 3, 1)));
        others.insert(Pixels(RenderBitmap(theme.base + 4, 1)));
        count += 2;
    }
    QCOMPARE(int(others.size()), count);
}

// The cards run through hearts, diamonds, clubs and spades, 13 each with the ace first: 23 is 13 +
// 10, the ten of diamonds, and 40 is 39 + 1, the ace of spades. Among the button rows the even
// number is enabled and the odd ones disabled.
void TestPictureStore::descriptions_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("ace of spades") << 40 << "Ace of spades";
    QTest::newRow("king of hearts") << 13 << "King of hearts";
    QTest::newRow("queen of clubs") << 38 << "Queen of clubs";
    QTest::newRow("ten of diamonds") << 23 << "Ten of diamonds";
    QTest::newRow("red joker") << 53 << "Red joker";
    QTest::newRow("black joker") << 54 << "Black joker";
    QTest::newRow("bet") << 80 << "BET button";
    QTest::newRow("bet off") << 81 << "BET button, disabled";
    QTest::newRow("black off") << 95 << "BLACK button, disabled";
    QTest::newRow("table") << 121 << "table";
    QTest::newRow("back") << 133 << "card back";
    QTest::newRow("held") << 114 << "HOLD marker, lit";
    QTest::newRow("not held") << 105 << "HOLD marker, dark";
    QTest::newRow("empty") << 0 << "";
}

void TestPictureStore::descriptions() {
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(BitmapDescription(number), text);
}

void TestPictureStore::iconsAndCursor() {
    for (int n : {1, 101, 102}) {
        QVERIFY(!LoadIconPicture(n).isNull());
        QCOMPARE(RenderIcon(n, 256).size(), QSize(256, 256));
        QCOMPARE(RenderIcon(n, 20).size(), QSize(20, 20));
    }
    // Numbers 1 and 101 must give the same drawing, while 102 is the hand and must differ.
    QCOMPARE(Pixels(RenderIcon(1, 64)), Pixels(RenderIcon(101, 64)));
    QVERIFY(Pixels(RenderIcon(1, 64)) != Pixels(RenderIcon(102, 64)));
    QVERIFY(LoadIconPicture(2).isNull());
    QVERIFY(RenderIcon(103, 32).isNull());
    const QCursor hand = HandCursor();
    // A cursor that fell back to a stock shape would report that shape instead.
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QVERIFY(!hand.pixmap().isNull());
    // The hot spot sits on the drawn finger tip.
    const QImage img = RenderIcon(102, 32);
    // Reads one row below the hot spot, so a transparent edge row right at the tip does not fail
    // the test. The lookup works only because the drawing has the 32 pixels of a cursor at ratio
    // 1.
    QVERIFY(qAlpha(img.pixel(hand.hotSpot().x(), hand.hotSpot().y() + 1)) > 0);
}

void TestPictureStore::cursorHotSpotOnTheFingerTip_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("100 %") << qreal(1);
    QTest::newRow("150 %") << qreal(1.5);
    QTest::newRow("200 %") << qreal(2);
}

// The hot spot is where a click lands; the window system reads it in the
// cursor picture's own pixels, so it must sit on the drawn tip at every ratio.
void TestPictureStore::cursorHotSpotOnTheFingerTip() {
    QFETCH(qreal, dpr);
    const QCursor hand = HandCursor(dpr);
    const QImage img = hand.pixmap().toImage();
    QCOMPARE(img.size(), QSize(qRound(32 * dpr), qRound(32 * dpr)));
    // The tip: the topmost row the hand covers, and the middle of what it
    // covers just below it.
    int tipY = -1;
    // Alpha above 128 means more than half covered, which leaves out faint smoothed edges. The
    // outer loop ends after the first row with such a pixel.
    for (int y = 0; y < img.height() && tipY < 0; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) tipY = y;
    QVERIFY(tipY >= 0);
    int sum = 0, count = 0;
    // The band grows with the ratio: rows tipY to tipY + 2 at 100 %, and to tipY + 4 at 200 %.
    for (int y = tipY; y <= tipY + qRound(2 * dpr); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) sum += x, ++count;
    // The count cannot be zero, since the row tipY holds at least one pixel that passed the same
    // test.
    const double tipX = double(sum) / count;
    const QString where = QStringLiteral("hot spot %1,%2 tip %3,%4")
                              .arg(hand.hotSpot().x())
                              .arg(hand.hotSpot().y())
                              .arg(tipX)
                              .arg(tipY);
    // The tolerance is one unit of the unscaled cursor, thus 2 pixels at ratio 2.
    QVERIFY2(qAbs(hand.hotSpot().x() - tipX) <= dpr, qPrintable(where));
    QVERIFY2(qAbs(hand.hotSpot().y() - tipY) <= dpr, qPrintable(where));
}

void TestPictureStore::pictureControlRemembersAndReports() {
    clsPicture pic;
    pic.resize(125, 177);
    QCOMPARE(pic.Picture(), 0);
    QVERIFY(!pic.HasPicture());
    pic.SetPicture(40);
    QCOMPARE(pic.Picture(), 40);
    QVERIFY(pic.HasPicture());
    QCOMPARE(pic.accessibleName(), QString("Ace of spades"));
    pic.SetAccessibleSuffix("held");
    QCOMPARE(pic.accessibleName(), QString("Ace of spades, held"));
    pic.Clear();
    QCOMPARE(pic.Picture(), 0);
    QVERIFY(!pic.HasPicture());
    // An unknown number is remembered but shows nothing.
    pic.SetPicture(150);
    QCOMPARE(pic.Picture(), 150);
    QVERIFY(!pic.HasPicture());

    // The control still holds the unknown number 150 here, so this also shows that presses are
    // reported while no picture is visible.
    QSignalSpy spy(&pic, &clsPicture::mouseDown);
    QTest::mousePress(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&pic, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mousePress(&pic, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy[0][0].toInt(), 1);
    QCOMPARE(spy[1][0].toInt(), 2);
    QCOMPARE(spy[1][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    // The codes are bit values rather than a running number, so the middle button is 4 and not 3.
    QCOMPARE(spy[2][0].toInt(), 4);
}

// The picture is stretched when it is set, not on every paint: the control
// must still show exactly the pixels of stretching it at paint time, and
// follow a resize.
void TestPictureStore::stretchedOnceLooksTheSame_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resized"); // empty: not resized
    QTest::newRow("card face, taller control") << 40 << QSize(125, 177) << QSize();
    QTest::newRow("hold marker, its own size") << 104 << QSize(125, 21) << QSize();
    QTest::newRow("level, shrunk") << 202 << QSize(37, 37) << QSize();
    QTest::newRow("card back, then resized") << 103 << QSize(125, 177) << QSize(90, 120);
}

// Paints the expected scene by hand and compares it with a grab of the real widgets. The offset of
// (3,5) would reveal a picture drawn at the wrong place.
void TestPictureStore::stretchedOnceLooksTheSame() {
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(QSize, resized);
    QWidget parent;
    // Without this the parent would not paint its green, which has to show around the control and
    // through any transparent parts of the picture.
    parent.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(20, 90, 40));
    parent.setPalette(pal);
    parent.resize(200, 200);
    clsPicture pic(&parent);
    pic.setGeometry(QRect(QPoint(3, 5), size));
    pic.SetPicture(number);
    // Resizing after the picture is set forces the control to replace the copy it has already
    // stretched.
    if (!resized.isEmpty()) pic.resize(resized);
    const QSize shown = resized.isEmpty() ? size : resized;

    QImage expected(parent.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(20, 90, 40));
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint(3, 5), shown), LoadBitmap(number, 1));
    }
    // A grab follows the screen's device ratio, so the size check below expects a ratio of 1.
    const QImage got = parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(got.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
            // Keeps the largest difference found in any colour channel; zero means an exact match.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    QCOMPARE(worst, 0);
}

// Faces are cheap to draw again: the cache keeps only the last few, while a
// control showing an older one keeps its own.
void TestPictureStore::onlyAFewCardFacesStayCached() {
    LoadBitmap(101, 1); // something that is not a face stays
    clsPicture shown;
    shown.resize(125, 177);
    shown.SetPicture(1);
    const QImage first = shown.grab().toImage();
    // Counted after picture 101 and face 1 are loaded, so the difference covers only the loop
    // below: 51 more faces may add at most 12 entries.
    const int before = CachedBitmapCount();
    for (int n = 2; n <= 52; ++n)
        LoadBitmap(n, 1);
    QVERIFY2(CachedBitmapCount() - before <= 12, qPrintable(QString::number(CachedBitmapCount())));
    // Face 1 must look unchanged in the control although many newer faces have been loaded since.
    QCOMPARE(shown.grab().toImage(), first);
    QCOMPARE(LoadBitmap(101, 1).cacheKey(), LoadBitmap(101, 1).cacheKey());
    // A face drawn again is the same picture.
    QCOMPARE(Pixels(LoadBitmap(1, 1).toImage()), Pixels(RenderBitmap(1, 1)));
}

// Each picture with a word draws the words it is given, and a cached
// picture is not shown with the old words; the English words draw as before.
void TestPictureStore::wordsOfTheLanguageAreDrawn() {
    const QList<int> worded = {80, 82, 85, 87, 88, 90, 93, 94, 101, 111, 124, 135, 201, 211};
    std::map<int, QByteArray> english;
    // The English pixels have to be taken before the words change, as they are the reference for
    // both later comparisons.
    for (int n : worded)
        english[n] = Pixels(LoadBitmap(n, 1).toImage());
    PictureWords german;
    german.pays = "AUSZAHLUNG";
    german.gamble = "RISIKOSPIEL";
    // The %1 marks the place of the level number.
    german.level = "STUFE %1";
    german.bet = "SETZEN";
    german.deal = "GEBEN";
    german.raise = "RISIKO";
    german.take = "NEHMEN";
    german.higher = "H\u00d6HER";
    german.lower = "TIEFER";
    german.red = "ROT";
    german.black = "SCHWARZ";
    german.hold = "HALTEN";
    SetPictureWords(german);
    std::map<int, QByteArray> translated;
    for (int n : worded) {
        translated[n] = Pixels(LoadBitmap(n, 1).toImage());
        // The same pixels as before would mean that the cache returned the English picture or that
        // the word was not drawn.
        QVERIFY2(translated[n] != english[n], qPrintable(QString::number(n)));
        QCOMPARE(translated[n], Pixels(RenderBitmap(n, 1)));
    }
    // A picture without words stays as it was.
    QCOMPARE(Pixels(LoadBitmap(113, 1).toImage()), Pixels(RenderBitmap(113, 1)));
    // Back to English: drawn anew, not the translated pictures kept. (A
    // table drawn once the faces have been used at other sizes may differ
    // from the first by a pixel of anti-aliasing, so it is compared with a
    // fresh drawing rather than with the first.)
    SetPictureWords(PictureWords());
    // Default words are the English ones. Each picture must now differ from its German version and
    // match a fresh drawing.
    for (int n : worded) {
        const QByteArray again = Pixels(LoadBitmap(n, 1).toImage());
        QVERIFY2(again != translated[n], qPrintable(QString::number(n)));
        QCOMPARE(again, Pixels(RenderBitmap(n, 1)));
    }
    QCOMPARE(Pixels(LoadBitmap(80, 1).toImage()), english[80]);
}

// Supplies a main with the application object that pixmaps and widgets need. The moc include must
// follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPictureStore)
#include "test_picturestore.moc"
