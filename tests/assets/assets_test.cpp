// The embedded pictures: every name present at its exact size as an 8-bit indexed image, and a
// few pixels that show the drawing is right (white cards with grey corners, dice pips, bars).
#include "assets/assets.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include "assets/pictures.h"

namespace {

struct Expected {
    const char* name;
    int width;
    int height;
};

// Every picture at its exact size.
const Expected kExpected[] = {
    // clang-format off
    {"ac", 80, 103},
    {"ad", 83, 105},
    {"ah", 80, 105},
    {"asp", 80, 103},
    {"c2", 78, 102},
    {"d2", 80, 103},
    {"h2", 80, 105},
    {"s2", 83, 107},
    {"c3", 79, 103},
    {"d3", 82, 106},
    {"h3", 79, 103},
    {"s3", 79, 105},
    {"c4", 80, 103},
    {"d4", 81, 105},
    {"h4", 80, 103},
    {"s4", 77, 102},
    {"c5", 80, 103},
    {"d5", 84, 103},
    {"h5", 80, 103},
    {"s5", 80, 104},
    {"c6", 78, 103},
    {"d6", 80, 104},
    {"h6", 77, 104},
    {"s6", 79, 103},
    {"c7", 78, 103},
    {"d7", 80, 103},
    {"h7", 80, 103},
    {"s7", 80, 103},
    {"c8", 81, 105},
    {"d8", 80, 108},
    {"h8", 77, 100},
    {"s8", 80, 103},
    {"c9", 80, 104},
    {"d9", 80, 103},
    {"h9", 77, 103},
    {"s9", 82, 108},
    {"c10", 80, 103},
    {"d10", 80, 103},
    {"h10", 77, 101},
    {"s10", 85, 109},
    {"jc", 80, 103},
    {"jd", 78, 103},
    {"jh", 85, 104},
    {"js", 77, 102},
    {"qc", 80, 103},
    {"qd", 80, 105},
    {"qh", 77, 105},
    {"qs", 80, 103},
    {"kc", 77, 106},
    {"kd", 80, 107},
    {"kh", 79, 107},
    {"ks", 80, 104},
    {"fish", 81, 102},
    {"roses", 78, 102},
    {"graff", 77, 101},
    {"palm", 77, 101},
    {"castle", 77, 101},
    {"aboutace", 37, 46},
    {"notepage", 32, 32},
    {"icon32", 32, 32},
    {"icon16", 16, 16},
    {"board", 645, 446},
    {"die1", 44, 42},
    {"die2", 44, 42},
    {"die3", 44, 42},
    {"die4", 44, 42},
    {"die5", 44, 42},
    {"die6", 44, 42},
    {"navybar", 9, 40},
    {"bluebar", 9, 60},
    // clang-format on
};

QStringList faceNames() {
    QStringList faces = {"ac", "ad", "ah", "asp"};
    for (int rank = 2; rank <= 10; ++rank) {
        for (const char* suit : {"c", "d", "h", "s"})
            faces << QString(suit) + QString::number(rank);
    }
    for (const char* court : {"j", "q", "k"}) {
        for (const char* suit : {"c", "d", "h", "s"}) faces << QString(court) + suit;
    }
    return faces;
}

TEST(Assets, EveryPictureHasItsExactSizeAndIsEightBitIndexed) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const QImage img = assets::image(e.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), e.width);
        EXPECT_EQ(img.height(), e.height);
        EXPECT_EQ(img.format(), QImage::Format_Indexed8);
        EXPECT_LE(img.colorCount(), 256);
        const QPixmap pm = assets::pixmap(e.name);
        EXPECT_EQ(pm.size(), QSize(e.width, e.height));
    }
}

TEST(Assets, TheNameListIsCompleteAndUnknownNamesGiveNothing) {
    const QStringList names = assets::names();
    QSet<QString> expected;
    for (const Expected& e : kExpected) expected.insert(e.name);
    EXPECT_EQ(names.size(), 70);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    for (const QString& face : faceNames()) EXPECT_TRUE(names.contains(face)) << face.toStdString();
    EXPECT_EQ(faceNames().size(), 52);
    for (const char* back : {"fish", "roses", "graff", "palm", "castle"}) {
        EXPECT_TRUE(names.contains(back)) << back;
    }
    EXPECT_TRUE(assets::image("rose").isNull());
    EXPECT_TRUE(assets::image("").isNull());
    EXPECT_TRUE(assets::pixmap("s11").isNull());
}

TEST(Assets, EachPixmapIsMadeOnceSharedByEveryUseAndShowsThePicturesColours) {
    for (const char* name : {"fish", "asp", "board", "icon16"}) {
        SCOPED_TRACE(name);
        const QPixmap pm = assets::pixmap(name);
        EXPECT_EQ(pm.cacheKey(), assets::pixmap(name).cacheKey());
        EXPECT_EQ(pm.toImage().convertToFormat(QImage::Format_ARGB32),
                  assets::image(name).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_NE(assets::pixmap("fish").cacheKey(), assets::pixmap("roses").cacheKey());
    // A copy that is painted on leaves the embedded picture as it was.
    QImage copy = assets::image("die1");
    copy.setPixel(22, 21, 0);
    copy.setColor(0, qRgb(1, 2, 3));
    EXPECT_EQ(assets::image("die1").pixel(22, 21), qRgb(0, 0, 0));
}

// The part of a face's bitmap that holds the card: as much as its smallest box shows.
QSize cardPart(const QString& face, const QImage& img) {
    const assets::ShownPart part = assets::shownPart(face.toStdString());
    return QSize(part.width, part.height).boundedTo(img.size());
}

TEST(Assets, CardFacesAreWhiteWithGreyCornersAndSuitColouredMarks) {
    for (const QString& face : faceNames()) {
        SCOPED_TRACE(face.toStdString());
        const QImage img = assets::image(face);
        const int w = cardPart(face, img).width(), h = cardPart(face, img).height();
        // Beyond the rounded corners: the light grey of the table.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            EXPECT_EQ(img.pixel(corner), qRgb(192, 192, 192));
        }
        // Beyond the card, the bitmap is transparent.
        int opaqueBeyond = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                opaqueBeyond += (x >= w || y >= h) && qAlpha(img.pixel(x, y)) != 0;
        EXPECT_EQ(opaqueBeyond, 0);
        // The card is white inside its edge (a point on the left margin, clear of the marks).
        EXPECT_EQ(img.pixel(3, h / 2), qRgb(255, 255, 255));
        // The rank in the top-left corner is in the suit's colour.
        const bool red = face.contains('d') || face.contains('h');
        int marked = 0;
        for (int y = 2; y < 16; ++y) {
            for (int x = 2; x < 16; ++x) {
                const QRgb c = img.pixel(x, y);
                if (red ? (qRed(c) > 180 && qGreen(c) < 60) : (qGray(c) < 60)) ++marked;
            }
        }
        EXPECT_GT(marked, 10);
    }
}

// Counts the separate dark blobs of a picture (4-connected).
int darkBlobs(const QImage& img, const QRect& area) {
    QSet<int> seen;
    int blobs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(img.pixel(x, y)) >= 100 || seen.contains(y * 1000 + x)) continue;
            ++blobs;
            QList<QPoint> stack{QPoint(x, y)};
            seen.insert(y * 1000 + x);
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!area.contains(q) || seen.contains(q.y() * 1000 + q.x())) continue;
                    if (qGray(img.pixel(q)) >= 100) continue;
                    seen.insert(q.y() * 1000 + q.x());
                    stack << q;
                }
            }
        }
    }
    return blobs;
}

TEST(Assets, EachDieFaceShowsItsNumberOfPips) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const QImage die = assets::image(QString("die%1").arg(k));
        EXPECT_EQ(die.pixel(die.width() / 2 - 16, 4), qRgb(255, 255, 255));
        // Inside the black outline only the pips are dark.
        EXPECT_EQ(darkBlobs(die, QRect(5, 5, die.width() - 10, die.height() - 10)), k);
        // White and black only: no grey edge to the outline or the pips.
        int other = 0;
        for (int y = 0; y < die.height(); ++y) {
            for (int x = 0; x < die.width(); ++x) {
                const QRgb c = die.pixel(x, y);
                if (c != qRgb(255, 255, 255) && c != qRgb(0, 0, 0)) ++other;
            }
        }
        EXPECT_EQ(other, 0);
    }
}

// Colours the pictures are known by, exactly, at the places where they show.
struct ColourAt {
    const char* picture;
    const char* place;
    QPoint at;  // a negative coordinate counts back from the right or bottom edge
    QRgb colour;
};

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kBlack = qRgb(0x00, 0x00, 0x00);
const QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kNavy = qRgb(0x00, 0x00, 0x80);

const ColourAt kColours[] = {
    // Die faces: a white square outlined in black, with black pips.
    {"die1", "outline, top middle", {22, 0}, kBlack},
    {"die1", "outline, top middle, inner pixel", {22, 1}, kBlack},
    {"die1", "outline, left middle", {0, 21}, kBlack},
    {"die1", "outline, right middle", {-1, 21}, kBlack},
    {"die1", "outline, bottom middle", {22, -1}, kBlack},
    {"die1", "the one pip", {22, 21}, kBlack},
    {"die1", "face, inside the outline", {6, 21}, kWhite},
    {"die6", "outline, left middle", {1, 21}, kBlack},
    {"die6", "outline, top near the corner", {10, 0}, kBlack},
    {"die6", "pip, top left", {10, 10}, kBlack},
    {"die6", "pip, bottom right", {33, 32}, kBlack},
    {"die6", "face between the pips", {22, 21}, kWhite},
    // The colour bars are solid.
    {"navybar", "top left", {0, 0}, kNavy},
    {"navybar", "bottom right", {-1, -1}, kNavy},
    {"bluebar", "top left", {0, 0}, qRgb(0x00, 0x80, 0xFF)},
    {"bluebar", "bottom right", {-1, -1}, qRgb(0x00, 0x80, 0xFF)},
    // The board lies on white: the strip left of the ring and the ring's centre.
    {"board", "top left", {0, 0}, kWhite},
    {"board", "strip, bottom", {131, -1}, kWhite},
    {"board", "bottom right", {-1, -1}, kWhite},
    {"board", "centre", {385, 220}, kWhite},
    {"board", "centre, upper left", {250, 100}, kWhite},
    {"board", "centre, lower right", {560, 380}, kWhite},
    // The icon: a red diamond on a dark ground, in the sixteen-colour palette.
    {"icon32", "diamond", {12, 18}, qRgb(0xFF, 0x00, 0x00)},
    {"icon32", "ground", {2, 2}, kNavy},
    {"icon16", "diamond", {6, 9}, qRgb(0xFF, 0x00, 0x00)},
    {"icon16", "ground", {1, 1}, kNavy},
    // Cards are white, with silver beyond their rounded corners, as is the About dialog's ace.
    {"asp", "beyond the corner", {0, 0}, kSilver},
    {"asp", "card", {3, 51}, kWhite},
    {"aboutace", "beyond the corner", {-1, -1}, kSilver},
    {"aboutace", "card", {2, 23}, kWhite},
    {"fish", "beyond the corner", {0, -1}, kSilver},
    {"fish", "rim", {1, 51}, kWhite},
    {"roses", "beyond the corner", {-1, 0}, kSilver},
    {"graff", "beyond the corner", {0, 0}, kSilver},
    {"palm", "beyond the corner", {-1, -1}, kSilver},
    {"castle", "beyond the corner", {0, 0}, kSilver},
    {"castle", "rim", {-3, 50}, kWhite},
};

TEST(Assets, PicturesShowTheirColoursExactly) {
    for (const ColourAt& c : kColours) {
        const QImage img = assets::image(c.picture);
        ASSERT_FALSE(img.isNull()) << c.picture;
        const QPoint at(c.at.x() < 0 ? img.width() + c.at.x() : c.at.x(),
                        c.at.y() < 0 ? img.height() + c.at.y() : c.at.y());
        EXPECT_EQ(QColor(img.pixel(at)).name().toStdString(), QColor(c.colour).name().toStdString())
            << c.picture << ": " << c.place << " (" << at.x() << "," << at.y() << ")";
    }
}

TEST(Assets, TheBoardsRingHasItsEdgesWhereTheWindowExpectsThem) {
    const QImage board = assets::image("board");
    // The board's outer edge lies on pixels 132 and 637 across, 6 and 437 down.
    EXPECT_LT(qGray(board.pixel(132, 200)), 60);
    EXPECT_LT(qGray(board.pixel(637, 200)), 60);
    EXPECT_LT(qGray(board.pixel(300, 6)), 60);
    EXPECT_LT(qGray(board.pixel(300, 437)), 60);
}

TEST(Assets, TheAppIconHoldsBothSizes) {
    const QIcon icon = assets::appIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    const QImage icon32 = assets::image("icon32");
    EXPECT_LE(icon32.colorCount(), 16);
    EXPECT_LE(assets::image("icon16").colorCount(), 16);
    // A red diamond in the middle on a dark ground.
    const QRgb middle = icon32.pixel(12, 14);
    EXPECT_GT(qRed(middle), 200);
    EXPECT_LT(qGreen(middle), 40);
    EXPECT_LT(qGray(icon32.pixel(2, 2)), 60);
}

}  // namespace
