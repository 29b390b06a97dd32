// assetgen: draws every picture of the system at its exact pixel size, converts each to an
// 8-bit indexed image and writes <name>.png plus quorvane_assets.qrc into the folder given as
// the only argument. Runs at build time; all randomness comes from fixed seeds.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/pictures.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Colours shared by many pictures.

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(214, 0, 0);
const QColor kCorner(192, 192, 192);  // light grey beyond a card's rounded corners
const QColor kGold(240, 192, 0);
const QColor kFlesh(250, 214, 170);
const double kPi = 3.14159265358979323846;

// A small fixed-seed generator, so the pictures are the same on every build.
class Rng {
  public:
    // A zero seed becomes 1, because the shift-and-xor steps below keep a zero state at zero
    // forever, which would make every value 0.
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    // Three shift-xor steps on a 32-bit unsigned state; the shifts drop overflowing bits, so the
    // state stays nonzero once it is nonzero.
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives a value in [0, 0.999999] in steps of one millionth, for example 1234567 % 1000000 =
    // 234567, which becomes 0.234567.
    double unit() { return (next() % 1000000u) / 1000000.0; }
    // Uniform in [lo, hi): range(-2, 2) with unit() 0.75 gives -2 + 4 * 0.75 = 1.
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // n must be positive; the result is 0..n-1, so below(3) picks one of three shades.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

  private:
    // Every call advances this state, so each picture's random values depend on how many calls
    // come before them; adding or reordering a call shifts everything drawn after it.
    uint32_t state_;
};

// ---------------------------------------------------------------------------------------------
// Conversion to 8-bit indexed images.

struct Box {
    // Each pair is one distinct colour and the number of pixels that have it; a box is a group of
    // these colours that becomes one palette entry.
    std::vector<std::pair<QRgb, int>> colours;
    // Channel 0 is red, 1 green, 2 blue, and alpha is ignored. The result is the channel's highest
    // value minus its lowest, for example reds 40, 90 and 200 give 160. Callers only ask for it on
    // boxes with at least two colours.
    int spread(int channel) const {
        int lo = 255, hi = 0;
        for (const auto& c : colours) {
            const int v = channel == 0   ? qRed(c.first)
                          : channel == 1 ? qGreen(c.first)
                                         : qBlue(c.first);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    // Total pixel count of the box, used both to rank boxes for splitting and to find the weighted
    // middle.
    long weight() const {
        long w = 0;
        for (const auto& c : colours) w += c.second;
        return w;
    }
    // Pixel-weighted mean of each channel, rounded to nearest, returned fully opaque. n is
    // positive here because the split below never leaves a box empty.
    QRgb average() const {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& c : colours) {
            r += qRed(c.first) * c.second;
            g += qGreen(c.first) * c.second;
            b += qBlue(c.first) * c.second;
            n += c.second;
        }
        return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    }
};

// Median cut over the colours that are not key colours; the key colours stay exact.
QList<QRgb> buildPalette(const QImage& img, const QList<QRgb>& keys, int maxColours) {
    // Counts how many pixels carry each exact ARGB value, alpha included.
    QHash<QRgb, int> histogram;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) histogram[line[x]] += 1;
    }
    // The key colours come first, in the caller's order, so they keep indices 0..k-1 and survive
    // exactly.
    QList<QRgb> palette = keys;
    Box all;
    for (auto it = histogram.constBegin(); it != histogram.constEnd(); ++it) {
        // Only exact matches count as keys; a pixel one step away from a key colour still goes
        // into the cut.
        if (!keys.contains(it.key())) all.colours.emplace_back(it.key(), it.value());
    }
    // QHash iteration order is not fixed, so sorting by colour makes the palette the same on every
    // run.
    std::sort(all.colours.begin(), all.colours.end());
    // Room left after the keys. The board keeps five keys, so 251 entries are left for the cut;
    // with more keys than maxColours the keys alone are returned.
    const int room = maxColours - int(palette.size());
    if (room <= 0) return palette;
    // When every other colour fits, they are copied unchanged and no averaging happens.
    if (int(all.colours.size()) <= room) {
        for (const auto& c : all.colours) palette << c.first;
        return palette;
    }
    // Starts with a single box holding every colour and splits one box per round until there are
    // `room` boxes.
    std::vector<Box> boxes{all};
    while (int(boxes.size()) < room) {
        // Split the box with the largest weighted spread.
        int best = -1;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A single-colour box cannot be split further.
            if (boxes[i].colours.size() < 2) continue;
            const int s = std::max({boxes[i].spread(0), boxes[i].spread(1), boxes[i].spread(2)});
            // The spread is weighted by the square root of the pixel count. A box with spread 100
            // over 400 pixels scores 2000 and is split before one with spread 200 over 25 pixels
            // (score 1000).
            const double score = s * std::sqrt(double(boxes[i].weight()));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        // When no box with two or more colours scores above zero, for example when their colours
        // differ only in alpha, the loop stops early and the palette has fewer entries than room
        // allows.
        if (best < 0) break;
        Box box = boxes[best];
        const int s0 = box.spread(0), s1 = box.spread(1), s2 = box.spread(2);
        // Splits along the widest channel; ties go to red first, then green.
        const int ch = (s0 >= s1 && s0 >= s2) ? 0 : (s1 >= s2 ? 1 : 2);
        auto val = [ch](QRgb c) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
        // Colours with equal values in the chosen channel are ordered by their full value, so the
        // order is strict and the cut point is the same each run.
        std::sort(box.colours.begin(), box.colours.end(), [&](const auto& a, const auto& b) {
            return val(a.first) != val(b.first) ? val(a.first) < val(b.first) : a.first < b.first;
        });
        // The cut falls at the first colour where the running pixel count reaches half the box's
        // weight.
        const long half = box.weight() / 2;
        long acc = 0;
        size_t cut = 1;
        // The loop stops one short of the end, so cut is always between 1 and size-1 and both
        // halves get at least one colour. For weights 5, 1, 1, 3 the half is 5, the first colour
        // alone reaches it, and the halves are {5} and {1, 1, 3}.
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            acc += box.colours[i].second;
            cut = i + 1;
            if (acc >= half) break;
        }
        Box a, b;
        a.colours.assign(box.colours.begin(), box.colours.begin() + long(cut));
        b.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        // The first half takes the old box's place and the second is appended, so the box count
        // grows by one each round.
        boxes[best] = a;
        boxes.push_back(b);
    }
    // Each box becomes one palette entry: the weighted average of its colours.
    for (const Box& b : boxes) palette << b.average();
    return palette;
}

// Returns an 8-bit image whose palette holds the keys exactly plus up to maxColours minus the key
// count colours chosen by median cut.
QImage toIndexed(const QImage& src, const QList<QRgb>& keys, int maxColours = 256) {
    // Both palette building and the final lookup work on this 32-bit copy, so the histogram can
    // read each pixel as one QRgb whatever format the source had. The Indexed8 conversion then
    // gives each pixel the nearest entry of the built palette, so key colours come out exact.
    const QImage rgb = src.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = buildPalette(rgb, keys, maxColours);
    return rgb.convertToFormat(QImage::Format_Indexed8, palette,
                               Qt::ThresholdDither | Qt::AvoidDither);
}

// ---------------------------------------------------------------------------------------------
// Suit symbols as paths, centred on (0,0), one unit tall.

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// A heart one unit tall: tip at the bottom (y 0.5), lobes meeting in a dip at (0, -0.3), width
// from -0.5 to 0.5.
QPainterPath heartPath() {
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
    p.cubicTo(-0.5, -0.4, -0.38, -0.5, -0.25, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.4, 0, -0.3);
    p.cubicTo(0.02, -0.4, 0.1, -0.5, 0.25, -0.5);
    p.cubicTo(0.38, -0.5, 0.5, -0.4, 0.5, -0.2);
    p.cubicTo(0.5, 0.1, 0.12, 0.32, 0, 0.5);
    p.closeSubpath();
    return p;
}

// Four curved-in sides; the diamond is only 0.78 wide against its height of 1, which is why
// diamonds get larger sizes elsewhere.
QPainterPath diamondPath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.22, 0.39, 0);
    p.quadTo(0.16, 0.22, 0, 0.5);
    p.quadTo(-0.16, 0.22, -0.39, 0);
    p.quadTo(-0.16, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

// A stem with a flared foot on y 0.5; its narrow top at y 0.05 lies inside the spade and club
// bodies, so joining them leaves no gap.
QPainterPath stemPath() {
    QPainterPath p;
    p.moveTo(-0.04, 0.05);
    p.quadTo(-0.04, 0.4, -0.22, 0.5);
    p.lineTo(0.22, 0.5);
    p.quadTo(0.04, 0.4, 0.04, 0.05);
    p.closeSubpath();
    return p;
}

// Spade body with its tip at the top, lobes down to y 0.38, and a short bridge between the lobes
// at y 0.24 where the stem meets it.
QPainterPath spadePath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(-0.12, -0.3, -0.5, -0.12, -0.5, 0.12);
    p.cubicTo(-0.5, 0.3, -0.38, 0.38, -0.26, 0.38);
    p.cubicTo(-0.14, 0.38, -0.06, 0.32, -0.03, 0.24);
    p.lineTo(0.03, 0.24);
    p.cubicTo(0.06, 0.32, 0.14, 0.38, 0.26, 0.38);
    p.cubicTo(0.38, 0.38, 0.5, 0.3, 0.5, 0.12);
    p.cubicTo(0.5, -0.12, 0.12, -0.3, 0, -0.5);
    p.closeSubpath();
    // united() merges the two outlines into one. Left as two subpaths of one path, the overlap
    // would be cut out under QPainterPath's default odd-even fill.
    return p.united(stemPath());
}

// Three circles of radius 0.225 make the leaves, a small central ellipse fills the gap between
// them, and the stem is added below; all are merged into one outline.
QPainterPath clubPath() {
    QPainterPath p;
    const double r = 0.225;
    p.addEllipse(QPointF(0, -0.27), r, r);
    QPainterPath l;
    l.addEllipse(QPointF(-0.265, 0.09), r, r);
    QPainterPath rr;
    rr.addEllipse(QPointF(0.265, 0.09), r, r);
    QPainterPath c;
    c.addEllipse(QPointF(0, 0.02), 0.12, 0.14);
    return p.united(l).united(rr).united(c).united(stemPath());
}

// Builds a fresh path each call; callers map it through their own transform.
QPainterPath suitPath(Suit s) {
    switch (s) {
        case Suit::Clubs:
            return clubPath();
        case Suit::Diamonds:
            return diamondPath();
        case Suit::Hearts:
            return heartPath();
        case Suit::Spades:
            return spadePath();
    }
    // Reached only for a value outside the four enumerators; it draws nothing.
    return QPainterPath();
}

// Hearts and diamonds are red; clubs and spades are black.
QColor suitColour(Suit s) { return (s == Suit::Hearts || s == Suit::Diamonds) ? kRed : kBlack; }

// Fills a suit symbol of the given height centred at c, turned upside down if asked.
void drawSuit(QPainter& p, Suit s, QPointF c, double height, bool flipped = false) {
    // Points are scaled by height first, then turned, then moved to c. A heart tip (0, 0.5) at
    // height 8.5 and centre (8.5, 20.5) lands at (8.5, 24.75), or at (8.5, 16.25) when flipped.
    QTransform t;
    t.translate(c.x(), c.y());
    if (flipped) t.rotate(180);
    t.scale(height, height);
    // save() and restore() keep the caller's pen and brush, which the robe and frame drawing rely
    // on.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(s));
    p.drawPath(t.map(suitPath(s)));
    p.restore();
}

// A text drawn as a path, scaled so its ink is exactly `height` tall and at most `maxWidth`
// wide, with its ink's top-centre at `topCentre`.
void drawFittedText(QPainter& p, const QString& text, const QFont& font, QPointF topCentre,
                    double height, double maxWidth, const QColor& colour) {
    // The text is laid out with its baseline at y 0; the bounding rect is the ink of the outline
    // itself, not the font's line height, so the fit is to the visible glyphs.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // The vertical scale always makes the ink exactly `height` tall. The horizontal scale is
    // reduced only if the result would be too wide: ink 30 tall and 40 wide at height 10 gives
    // 13.3 wide, so with maxWidth 12 it is squeezed to a scale of 0.3.
    double sy = height / ink.height();
    double sx = sy;
    if (ink.width() * sx > maxWidth) sx = maxWidth / ink.width();
    // Read from the last step back: the ink's top-centre is moved to the origin, scaled, then
    // placed at topCentre.
    QTransform t;
    t.translate(topCentre.x(), topCentre.y());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -ink.top());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
    p.restore();
}

// The 40-pixel size only sets how detailed the outlines are; drawFittedText rescales every use to
// its own height.
QFont indexFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(40);
    return f;
}

// ---------------------------------------------------------------------------------------------
// Cards.

QImage newImage(int w, int h, const QColor& fill) {
    // A 32-bit image filled with one colour; every picture starts from one of these and is reduced
    // to a palette at the end.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

QPainterPath cardOutline(int w, int h, double radius) {
    QPainterPath path;
    // The half-pixel inset puts a 1-pixel pen's centre on the middle of the outermost pixels. On a
    // 71-wide card the edge runs from x 0.5 to 70.5 and covers columns 0 and 70.
    path.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    return path;
}

// The white card with its black edge, light grey beyond the rounded corners.
void drawBlankCard(QPainter& p, int w, int h, double radius = 6) {
    // Antialiasing stays on after this returns, so everything the caller draws next on the card is
    // smoothed too.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kWhite);
    p.drawPath(cardOutline(w, h, radius));
}

// 1, 11, 12 and 13 become A, J, Q and K; any other rank is printed as its number.
QString rankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

// Rank and suit in the top-left corner, and the same turned round in the bottom-right.
void drawIndex(QPainter& p, int w, int h, int rank, Suit s) {
    const QColor colour = suitColour(s);
    // The second pass maps (x, y) to (w - x, h - y), which places the same index upside down in
    // the bottom-right corner.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(w, h);
            p.rotate(180);
        }
        // The rank's ink runs from y 4 to 14 and the suit below it from 16.25 to 24.75, both
        // centred on x 8.5.
        const double cx = 8.5;
        // "10" is the only two-glyph rank, so it gets 12 pixels of width instead of 9.
        drawFittedText(p, rankText(rank), indexFont(), QPointF(cx, 4), 10, rank == 10 ? 12 : 9,
                       colour);
        drawSuit(p, s, QPointF(cx, 20.5), 8.5);
        p.restore();
    }
}

// Pip places for 2 to 10, as (column 0..2, row 0..1) in the pip field.
std::vector<QPointF> pipLayout(int rank) {
    // Columns 0, 1 and 2 are left, centre and right; rows run from 0 at the top of the pip field
    // to 1 at the bottom.
    std::vector<QPointF> pips;
    auto add = [&](double c, double r) { pips.emplace_back(c, r); };
    // Ranks 9 and 10 use thirds of the field: their side pips sit at rows 0, 1/3, 2/3 and 1.
    const double third = 1.0 / 3.0;
    switch (rank) {
        case 2:
            add(1, 0), add(1, 1);
            break;
        case 3:
            add(1, 0), add(1, 0.5), add(1, 1);
            break;
        case 4:
            add(0, 0), add(2, 0), add(0, 1), add(2, 1);
            break;
        case 5:
            add(0, 0), add(2, 0), add(1, 0.5), add(0, 1), add(2, 1);
            break;
        case 6:
            add(0, 0), add(2, 0), add(0, 0.5), add(2, 0.5), add(0, 1), add(2, 1);
            break;
        case 7:
            add(0, 0), add(2, 0), add(1, 0.25), add(0, 0.5), add(2, 0.5), add(0, 1), add(2, 1);
            break;
        case 8:
            add(0, 0), add(2, 0), add(1, 0.25), add(0, 0.5), add(2, 0.5), add(1, 0.75);
            add(0, 1), add(2, 1);
            break;
        case 9:
            add(0, 0), add(2, 0), add(0, third), add(2, third), add(1, 0.5);
            add(0, 2 * third), add(2, 2 * third), add(0, 1), add(2, 1);
            break;
        case 10:
            add(0, 0), add(2, 0), add(1, third / 2), add(0, third), add(2, third);
            add(0, 2 * third), add(2, 2 * third), add(1, 1 - third / 2), add(0, 1), add(2, 1);
            break;
        // Any rank outside 2..10 yields no pips.
        default:
            break;
    }
    return pips;
}

void drawPips(QPainter& p, int w, int h, int rank, Suit s) {
    // Diamonds are drawn one pixel taller because their outline is narrower than the other suits.
    const double pip = (s == Suit::Diamonds) ? 14 : 13;
    // The field is 33 pixels wide around the card's centre line, so column 1 lands exactly on the
    // centre.
    const double left = w * 0.5 - 16.5, right = w * 0.5 + 16.5;
    // On a 96-pixel-tall card the rows span 19.5 to 76.5, so row 1/3 falls at 19.5 + 57 / 3 =
    // 38.5.
    const double top = 19.5, bottom = h - 19.5;
    for (const QPointF& c : pipLayout(rank)) {
        const double x = left + (right - left) * c.x() / 2.0;
        const double y = top + (bottom - top) * c.y();
        // Pips below the middle are turned upside down; the middle row (0.5) keeps the upright
        // orientation.
        drawSuit(p, s, QPointF(x, y), pip, c.y() > 0.5);
    }
}

void drawAce(QPainter& p, int w, int h, Suit s) {
    // The ace's single symbol is centred on the card.
    const QPointF c(w / 2.0, h / 2.0);
    if (s == Suit::Spades) {
        // The ace of spades carries a larger, ringed spade.
        drawSuit(p, s, c, 40);
        p.save();
        p.setPen(QPen(kWhite, 1.2));
        p.setBrush(Qt::NoBrush);
        // A white ring of radius 6, two pixels above the centre, drawn over the large spade.
        p.drawEllipse(c + QPointF(0, -2), 6, 6);
        p.restore();
    } else {
        // Diamonds 36 and hearts and clubs 32, to make up for the diamond's narrow shape.
        drawSuit(p, s, c, s == Suit::Diamonds ? 36 : 32);
    }
}

// One half of a court figure: a bust seen from the front, in a 100 x 80 design box whose
// bottom edge is the card's middle. rank 11 jack, 12 queen, 13 king.
void drawBust(QPainter& p, int rank, Suit s) {
    // The robe colour follows the suit.
    const QColor main = suitColour(s);
    // Red suits get a blue second colour and black suits get red, so the panel always differs from
    // the robe.
    const QColor second = (main == kRed) ? QColor(0, 40, 170) : kRed;  // a second robe colour
    // Kept as a value so it can be put back after the flower stem and the face details change the
    // pen.
    const QPen outline(kBlack, 1.6);
    p.setPen(outline);

    // What each figure holds, behind the shoulders: the king a sword, the queen a flower, the
    // jack a halberd. Mirrored in the other half, they run the card's height.
    if (rank == 13) {
        // Sword: a grey blade from y 8 down to the design box's bottom edge, so the mirrored half
        // continues it, with a gold cross-guard near the bottom.
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(82, 8, 5, 72));
        p.setBrush(kGold);
        p.drawRect(QRectF(76, 62, 17, 5));
    } else if (rank == 12) {
        // The flower stem has its own thicker green pen, and the outline pen is restored before
        // the petals.
        p.setPen(QPen(QColor(0, 120, 0), 2.5));
        p.drawLine(QPointF(16, 80), QPointF(16, 50));
        p.setPen(outline);
        p.setBrush(second);
        // Five petals 72 degrees apart on a ring of radius 6 around (16, 45), with a gold centre
        // drawn on top of them.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            p.drawEllipse(QPointF(16 + 6 * std::cos(a), 45 + 6 * std::sin(a)), 4.5, 4.5);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(16, 45), 3.5, 3.5);
    } else {
        // The halberd's shaft, then its head as a curved blade at the top of the shaft.
        p.setBrush(QColor(150, 90, 30));
        p.drawRect(QRectF(84, 14, 4, 66));
        QPainterPath axe;
        axe.moveTo(86, 6);
        axe.lineTo(92, 14);
        axe.quadTo(98, 20, 96, 30);
        axe.lineTo(86, 26);
        axe.closeSubpath();
        p.setBrush(QColor(200, 200, 210));
        p.drawPath(axe);
    }

    // Robe and shoulders.
    QPainterPath robe;
    // The held object is drawn first so the robe covers its lower part. The robe reaches y 81, one
    // unit past the design box, so it meets the mirrored half without a gap; drawCourt's clip
    // trims the excess.
    robe.moveTo(12, 81);
    robe.cubicTo(12, 64, 20, 55, 38, 53);
    robe.lineTo(62, 53);
    robe.cubicTo(80, 55, 88, 64, 88, 81);
    robe.closeSubpath();
    p.setBrush(main);
    p.drawPath(robe);
    // The robe's front panel in the second colour, trimmed with gold.
    QPainterPath front;
    // A trapezoid widening downward over the robe's middle, with a gold strip drawn down its
    // centre.
    front.moveTo(40, 53);
    front.lineTo(60, 53);
    front.lineTo(68, 81);
    front.lineTo(32, 81);
    front.closeSubpath();
    p.setBrush(second);
    p.drawPath(front);
    p.setBrush(kGold);
    p.drawRect(QRectF(46.5, 56, 7, 25));
    // Collar.
    QPainterPath collar;
    // The queen's collar is white; the king and jack wear gold.
    collar.moveTo(32, 53);
    collar.quadTo(50, 66, 68, 53);
    collar.quadTo(50, 48, 32, 53);
    p.setBrush(rank == 12 ? kWhite : kGold);
    p.drawPath(collar);

    // The queen's long hair behind her face.
    if (rank == 12) {
        // The hair is drawn before the face so the face covers its middle.
        QPainterPath hair;
        hair.moveTo(32, 20);
        hair.cubicTo(26, 36, 28, 50, 24, 60);
        hair.lineTo(76, 60);
        hair.cubicTo(72, 50, 74, 36, 68, 20);
        hair.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(hair);
    }

    // Face.
    p.setBrush(kFlesh);
    // The face is drawn after the robe, collar and hair, so it sits in front of them.
    p.drawEllipse(QRectF(34, 14, 32, 38));
    // Eyes are filled with no outline; the nose and mouth then use their own pens.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(43, 30), 2.6, 2.6);
    p.drawEllipse(QPointF(57, 30), 2.6, 2.6);
    p.setPen(QPen(QColor(170, 110, 70), 1.4));
    p.drawLine(QPointF(50, 31), QPointF(50, 37));
    p.setPen(QPen(rank == 12 ? kRed : kBlack, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(45, 43), QPointF(55, 43));
    // The outline pen goes back for the headwear drawn next.
    p.setPen(outline);

    // The beard is drawn after the face so it covers the chin.
    if (rank == 13) {
        // King: a grey beard and a tall pointed crown.
        QPainterPath beard;
        beard.moveTo(34, 36);
        beard.cubicTo(36, 56, 46, 60, 50, 60);
        beard.cubicTo(54, 60, 64, 56, 66, 36);
        beard.quadTo(50, 48, 34, 36);
        p.setBrush(QColor(130, 130, 130));
        p.drawPath(beard);
        QPainterPath crown;
        // The crown's middle point reaches y -2, above the design box; the frame clip cuts that
        // part off.
        crown.moveTo(32, 20);
        crown.lineTo(30, 0);
        crown.lineTo(40, 10);
        crown.lineTo(50, -2);
        crown.lineTo(60, 10);
        crown.lineTo(70, 0);
        crown.lineTo(68, 20);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(main);
        p.drawEllipse(QPointF(50, 14), 3.2, 3.2);
    } else if (rank == 12) {
        // Queen: a low rounded crown with jewels.
        QPainterPath crown;
        crown.moveTo(33, 20);
        crown.lineTo(33, 10);
        crown.quadTo(41, 2, 50, 8);
        crown.quadTo(59, 2, 67, 10);
        crown.lineTo(67, 20);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(main);
        p.drawEllipse(QPointF(50, 14), 3, 3);
        p.drawEllipse(QPointF(39, 14), 2.2, 2.2);
        p.drawEllipse(QPointF(61, 14), 2.2, 2.2);
    } else {
        // Jack: brown hair at the sides and a flat cap with a feather.
        p.setBrush(QColor(150, 90, 30));
        // Two ellipses of hair at the sides of the face, drawn under the cap.
        p.drawEllipse(QRectF(30, 18, 9, 18));
        p.drawEllipse(QRectF(61, 18, 9, 18));
        QPainterPath cap;
        cap.moveTo(28, 22);
        cap.cubicTo(26, 2, 74, 0, 74, 22);
        cap.closeSubpath();
        p.setBrush(main);
        p.drawPath(cap);
        p.setBrush(kGold);
        p.drawRect(QRectF(28, 18, 46, 5));
        // The feather is drawn last so it lies over the cap and its gold band.
        QPainterPath feather;
        feather.moveTo(36, 12);
        feather.cubicTo(26, 2, 16, 0, 8, 4);
        feather.cubicTo(16, 10, 24, 16, 34, 18);
        feather.closeSubpath();
        p.setBrush(second);
        p.drawPath(feather);
    }
}

void drawCourt(QPainter& p, int w, int h, int rank, Suit s) {
    // The frame is 50 wide, centred, with 14 pixels top and bottom. Its centre is always at h / 2,
    // since 14 + (h - 28) / 2 = h / 2.
    const QRectF frame(w * 0.5 - 25, 14, 50, h - 28);
    p.save();
    // Clipping keeps the overflowing robe, crown and weapons inside the frame.
    p.setClipRect(frame);
    p.fillRect(frame, QColor(255, 248, 220));
    for (int half = 0; half < 2; ++half) {
        p.save();
        // The second half is turned 180 degrees about the frame's centre, so its design box fills
        // the lower half upside down.
        if (half == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.left(), frame.top());
        // The 100 x 80 design box is scaled onto half the frame. For h 96 the frame is 68 tall, so
        // the scales are 0.5 across and 34 / 80 = 0.425 down, and design y 80 lands on the frame's
        // centre line.
        p.scale(frame.width() / 100.0, (frame.height() / 2.0) / 80.0);
        drawBust(p, rank, s);
        p.restore();
    }
    p.restore();
    // The suit beside the figure's head, top and (turned) bottom.
    drawSuit(p, s, QPointF(frame.left() + 7, frame.top() + 8), 9);
    drawSuit(p, s, QPointF(frame.right() - 7, frame.bottom() - 8), 9, true);
    p.setPen(QPen(suitColour(s), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel border on the frame's own outer pixels.
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawLine(QPointF(frame.left(), frame.center().y()),
               QPointF(frame.right(), frame.center().y()));
}

QImage drawFace(int w, int h, int rank, Suit s) {
    // The corner grey fill shows only where the rounded card does not cover the image.
    QImage img = newImage(w, h, kCorner);
    QPainter p(&img);
    drawBlankCard(p, w, h);
    // Rank 1 is the ace, 2..10 get pips, and anything above 10 goes to the court figure.
    if (rank == 1) {
        drawAce(p, w, h, s);
    } else if (rank <= 10) {
        drawPips(p, w, h, rank, s);
    } else {
        drawCourt(p, w, h, rank, s);
    }
    // The index is drawn last so it lies above the card's body.
    drawIndex(p, w, h, rank, s);
    p.end();
    // White, black, red and corner grey stay exact; antialiased edges and the court colours share
    // the remaining 252 entries.
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), kRed.rgb(), kCorner.rgb()});
}

// The small ace of spades of the About dialog.
QImage drawAboutAce(int w, int h) {
    // A smaller card with a 4-pixel corner radius.
    QImage img = newImage(w, h, kCorner);
    QPainter p(&img);
    drawBlankCard(p, w, h, 4);
    // A miniature index of rank and suit in the top-left corner only, with a large spade
    // off-centre by (1, 2).
    drawFittedText(p, QStringLiteral("A"), indexFont(), QPointF(5.5, 3), 7, 7, kBlack);
    drawSuit(p, Suit::Spades, QPointF(5.5, 14), 5.5);
    drawSuit(p, Suit::Spades, QPointF(w / 2.0 + 1, h / 2.0 + 2), 18);
    p.end();
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), kCorner.rgb()});
}

// ---------------------------------------------------------------------------------------------
// Card backs: a white-rimmed card holding a picture.

template <typename Painter>
QImage drawBack(int w, int h, Painter paintInside) {
    // Painter is any callable taking (QPainter&, double width, double height) that draws in its
    // own coordinates, with (0, 0) at the top-left of the inner area.
    QImage img = newImage(w, h, kCorner);
    QPainter p(&img);
    drawBlankCard(p, w, h);
    // The 3.5-pixel inset leaves a white rim inside the card's black edge.
    const QRectF inner(3.5, 3.5, w - 7, h - 7);
    QPainterPath clip;
    clip.addRoundedRect(inner, 3, 3);
    p.save();
    p.setClipPath(clip);
    // Translating after clipping leaves the clip in card coordinates while the callable draws from
    // (0, 0).
    p.translate(inner.topLeft());
    paintInside(p, inner.width(), inner.height());
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, true);
    // After restore() drops the clip, a dark grey rounded line is drawn along the inner edge to
    // cover the picture's cut border.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    p.end();
    // Only white, black and the corner grey are exact; the picture's colours go through the median
    // cut.
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), kCorner.rgb()});
}

void paintFishBack(QPainter& p, double w, double h) {
    QLinearGradient water(0, 0, 0, h);
    water.setColorAt(0, QColor(60, 150, 230));
    water.setColorAt(1, QColor(10, 50, 140));
    p.fillRect(QRectF(0, 0, w, h), water);
    // A fixed seed per back keeps the picture the same on every build.
    Rng rng(0xF15Bu);
    // Sea grass rising from the bottom.
    for (int i = 0; i < 11; ++i) {
        // Eleven blades spaced evenly from x 2 to w - 2, each moved up to 2 pixels either way.
        const double x = 2 + i * (w - 4) / 10.0 + rng.range(-2, 2);
        const double top = h * rng.range(0.45, 0.75);
        QPainterPath blade;
        // The base sits one pixel below the inner area, so the clip hides the bottom and no gap
        // shows at the rim.
        blade.moveTo(x - 2.5, h + 1);
        blade.cubicTo(x - 6, h - (h - top) * 0.4, x + 6, h - (h - top) * 0.7, x + rng.range(-3, 3),
                      top);
        blade.cubicTo(x + 8, h - (h - top) * 0.7, x - 2, h - (h - top) * 0.4, x + 2.5, h + 1);
        blade.closeSubpath();
        p.setPen(QPen(QColor(10, 90, 20), 0.8));
        // Odd and even blades alternate between two greens.
        p.setBrush(i % 2 ? QColor(40, 170, 50) : QColor(70, 200, 60));
        p.drawPath(blade);
    }
    // Bubbles.
    p.setPen(QPen(QColor(200, 235, 255), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        // Bubbles only in the upper half of the water.
        p.drawEllipse(QPointF(rng.range(4, w - 4), rng.range(3, h * 0.5)), 1.3, 1.3);
    }
    // Three red fish with white bands.
    struct FishPlace {
        double x, y, len;
        bool left;
    };
    // Fish centres as fractions of the area; `left` makes a fish face left.
    const FishPlace fish[3] = {{w * 0.38, h * 0.2, 34, false},
                               {w * 0.62, h * 0.45, 38, true},
                               {w * 0.36, h * 0.7, 32, false}};
    for (const FishPlace& f : fish) {
        p.save();
        p.translate(f.x, f.y);
        // Mirroring across x makes the same shape face left.
        if (f.left) p.scale(-1, 1);
        // H is half of L; the body runs from the nose at +L/2 back to -0.32 L, with the tail
        // behind it.
        const double L = f.len, H = L * 0.5;
        QPainterPath body;
        body.moveTo(L * 0.5, 0);
        body.cubicTo(L * 0.35, -H * 0.75, -L * 0.25, -H * 0.7, -L * 0.32, 0);
        body.cubicTo(-L * 0.25, H * 0.7, L * 0.35, H * 0.75, L * 0.5, 0);
        body.closeSubpath();
        QPainterPath tail;
        tail.moveTo(-L * 0.28, 0);
        tail.lineTo(-L * 0.52, -H * 0.45);
        tail.quadTo(-L * 0.44, 0, -L * 0.52, H * 0.45);
        tail.closeSubpath();
        p.setPen(QPen(QColor(90, 0, 0), 1));
        p.setBrush(QColor(225, 30, 20));
        // The tail is drawn first so the body covers the joint.
        p.drawPath(tail);
        p.drawPath(body);
        // Fin on top.
        QPainterPath fin;
        fin.moveTo(-L * 0.05, -H * 0.5);
        fin.quadTo(L * 0.05, -H * 0.85, L * 0.18, -H * 0.5);
        p.drawPath(fin);
        p.save();
        // The white bands are clipped to the body, so they stop at its outline.
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRect(QRectF(L * 0.18, -H, L * 0.09, 2 * H));
        p.drawRect(QRectF(-L * 0.1, -H, L * 0.09, 2 * H));
        p.restore();
        // The body outline is stroked again so the bands do not cover it.
        p.setPen(QPen(QColor(90, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        // The eye sits near the nose, with a small black pupil on a white disc.
        p.drawEllipse(QPointF(L * 0.36, -H * 0.1), 2.3, 2.3);
        p.setBrush(kBlack);
        p.drawEllipse(QPointF(L * 0.37, -H * 0.1), 1.1, 1.1);
        p.restore();
    }
}

QPainterPath leafPath(double len, double width) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(len * 0.5, -width, len, 0);
    leaf.quadTo(len * 0.5, width, 0, 0);
    leaf.closeSubpath();
    return leaf;
}

void drawRose(QPainter& p, QPointF c, double r) {
    // The gradient is darker at the centre and rim and brighter at 70 percent.
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(150, 0, 20));
    g.setColorAt(0.7, QColor(210, 20, 40));
    g.setColorAt(1, QColor(170, 0, 20));
    p.setPen(QPen(QColor(80, 0, 10), 1));
    p.setBrush(g);
    // Outer petals as five overlapping lobes.
    for (int i = 0; i < 5; ++i) {
        // The first lobe is at -90 degrees, straight above the centre, and the rest follow every
        // 72 degrees, each 0.45 r out with radius 0.6 r.
        const double a = i * 2 * kPi / 5 - kPi / 2;
        p.drawEllipse(c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.45), r * 0.6,
                      r * 0.6);
    }
    // A central disc covers the inner ends of the lobes.
    p.drawEllipse(c, r * 0.62, r * 0.62);
    // The spiral of inner petals.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(100, 0, 15), 1.2));
    QPainterPath spiral;
    // 61 points turning 2.1 times (4.2 pi) while the radius shrinks from 0.55 r + 0.5 to 0.5. For
    // r 15 that is 8.75 down to 0.5.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double a = t * 4.2 * kPi;
        const double rr = r * 0.55 * (1 - t) + 0.5;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    p.drawPath(spiral);
    p.setPen(QPen(QColor(255, 90, 100), 0.9));
    // drawArc angles are in sixteenths of a degree, so this is a highlight from 60 to 120 degrees,
    // across the top of the rose.
    p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 60 * 16, 60 * 16);
}

void paintRoseBack(QPainter& p, double w, double h) {
    // A near-black background that shows between the leaves.
    p.fillRect(QRectF(0, 0, w, h), QColor(14, 18, 12));
    Rng rng(0x2053u);
    // Dark green leaves all over.
    for (int i = 0; i < 46; ++i) {
        p.save();
        // Leaves may start up to 4 pixels outside the area, so the edges are covered too.
        p.translate(rng.range(-4, w + 4), rng.range(-4, h + 4));
        p.rotate(rng.range(0, 360));
        const double len = rng.range(13, 20);
        // below(3) picks one of three greens.
        const int shade = rng.below(3);
        const QColor leaf = shade == 0   ? QColor(20, 80, 30)
                            : shade == 1 ? QColor(30, 105, 40)
                                         : QColor(15, 60, 25);
        p.setPen(QPen(QColor(5, 30, 10), 0.8));
        p.setBrush(leaf);
        p.drawPath(leafPath(len, len * 0.45));
        p.setPen(QPen(QColor(60, 140, 60), 0.6));
        // A light vein along the leaf's middle, stopping short of both tips.
        p.drawLine(QPointF(1, 0), QPointF(len - 2, 0));
        p.restore();
    }
    // The roses come after all the leaves so they lie on top; the largest sits near the centre.
    drawRose(p, QPointF(w * 0.5, h * 0.48), 15);
    drawRose(p, QPointF(w * 0.24, h * 0.18), 9);
    drawRose(p, QPointF(w * 0.78, h * 0.8), 10);
    drawRose(p, QPointF(w * 0.8, h * 0.14), 7);
    drawRose(p, QPointF(w * 0.2, h * 0.84), 7);
}

void paintGraffBack(QPainter& p, double w, double h) {
    // A dark purple ground under the paint.
    p.fillRect(QRectF(0, 0, w, h), QColor(30, 20, 60));
    Rng rng(0x6AFFu);
    const QColor colours[] = {QColor(255, 30, 30),  QColor(255, 200, 0),  QColor(30, 210, 60),
                              QColor(20, 120, 255), QColor(255, 60, 200), QColor(0, 220, 230),
                              QColor(255, 130, 0),  QColor(160, 60, 255), QColor(250, 250, 250),
                              QColor(180, 255, 40)};
    // Ten colours; every colour pick below is below(nColours).
    const int nColours = int(sizeof(colours) / sizeof(colours[0]));
    // Soft sprayed clouds.
    for (int i = 0; i < 75; ++i) {
        // Cloud centres may lie up to 6 pixels outside the area.
        const QPointF c(rng.range(-6, w + 6), rng.range(-6, h + 6));
        const double r = rng.range(7, 16);
        QColor col = colours[rng.below(nColours)];
        // Solid colour out to 55 percent of the radius, then fading to transparent at the edge.
        QRadialGradient g(c, r);
        g.setColorAt(0, col);
        g.setColorAt(0.55, col);
        // The same colour with alpha 0 is the outer stop, so the fade keeps the hue instead of
        // darkening.
        col.setAlpha(0);
        g.setColorAt(1, col);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    // Drips and strokes.
    for (int i = 0; i < 14; ++i) {
        const QColor col = colours[rng.below(nColours)];
        // Drips start in the upper 80 percent and run straight down 8 to 26 pixels, ending in a
        // drop.
        const double x = rng.range(2, w - 2), y = rng.range(0, h * 0.8);
        const double len = rng.range(8, 26);
        p.setPen(QPen(col, rng.range(1.2, 2.2), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x, y + len));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(QPointF(x, y + len), 1.6, 1.9);
    }
    // Eight thick curved strokes, each with random control points within about 30 pixels of its
    // start.
    for (int i = 0; i < 8; ++i) {
        const QColor col = colours[rng.below(nColours)];
        QPainterPath stroke;
        QPointF a(rng.range(0, w), rng.range(0, h));
        stroke.moveTo(a);
        stroke.cubicTo(a + QPointF(rng.range(-30, 30), rng.range(-30, 30)),
                       a + QPointF(rng.range(-30, 30), rng.range(-30, 30)),
                       a + QPointF(rng.range(-35, 35), rng.range(-35, 35)));
        p.setPen(QPen(col, rng.range(2, 3.5), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stroke);
    }
    // Fine spatter.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 600; ++i) {
        p.setBrush(colours[rng.below(nColours)]);
        // unit() decides the size first: about 85 percent of the 600 dots are small (radius 0.4 to
        // 0.9), the rest larger.
        const double r = rng.unit() < 0.85 ? rng.range(0.4, 0.9) : rng.range(1.0, 2.0);
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
    }
}

void paintPalmBack(QPainter& p, double w, double h) {
    // The sky ends at the horizon (52 percent down), the sea at the shore (70 percent), and sand
    // fills the rest.
    const double horizon = h * 0.52, shore = h * 0.7;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(70, 150, 240));
    sky.setColorAt(1, QColor(170, 215, 255));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    // Sun with rays.
    const QPointF sun(w * 0.74, h * 0.17);
    p.setPen(QPen(QColor(255, 200, 0), 1.5));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, from radius 11 to 16, which leaves a 2.5-pixel gap around
        // the sun's disc of radius 8.5.
        const double a = i * kPi / 6;
        p.drawLine(sun + QPointF(std::cos(a) * 11, std::sin(a) * 11),
                   sun + QPointF(std::cos(a) * 16, std::sin(a) * 16));
    }
    p.setPen(QPen(QColor(240, 150, 0), 1));
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(sun, 8.5, 8.5);
    // Sea.
    QLinearGradient sea(0, horizon, 0, shore);
    sea.setColorAt(0, QColor(0, 70, 170));
    sea.setColorAt(1, QColor(20, 140, 210));
    p.setPen(Qt::NoPen);
    // The sea runs 2 pixels past the shore so nothing shows between it and the sand drawn over it.
    p.fillRect(QRectF(0, horizon, w, shore - horizon + 2), sea);
    p.setPen(QPen(QColor(200, 235, 255), 0.8));
    // The seed is set here because nothing above uses randomness.
    Rng rng(0xBA1Bu);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(0, w - 8), y = rng.range(horizon + 3, shore - 3);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(4, 9), y));
    }
    // Sandy beach with a curved shore line.
    QPainterPath sand;
    // The shore curve dips and rises between shore - 4 and shore + 6, and the white pen draws a
    // surf line along it.
    sand.moveTo(0, shore + 4);
    sand.cubicTo(w * 0.3, shore - 4, w * 0.7, shore + 6, w, shore - 1);
    sand.lineTo(w, h);
    sand.lineTo(0, h);
    sand.closeSubpath();
    p.setPen(QPen(kWhite, 1.4));
    p.setBrush(QColor(236, 205, 130));
    p.drawPath(sand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 170, 95));
    for (int i = 0; i < 40; ++i) {
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(shore + 4, h)), 0.6, 0.6);
    }
    // Palm trunk: a curve of segments.
    const QPointF base(w * 0.32, h * 0.93), top(w * 0.48, h * 0.3);
    const QPointF ctrl(w * 0.16, h * 0.55);
    // A quadratic Bezier from base through ctrl to top: along(0) is the base and along(1) is the
    // crown.
    auto along = [&](double t) {
        return base * (1 - t) * (1 - t) + ctrl * 2 * t * (1 - t) + top * t * t;
    };
    for (int i = 0; i < 12; ++i) {
        const double t0 = i / 12.0, t1 = (i + 1) / 12.0;
        // Half-width tapers from 5.5 at the base to 5.5 - 2.5 * 11 / 12, about 3.2, for the last
        // segment.
        const double wdt = 5.5 - 2.5 * t0;
        p.setPen(QPen(QColor(90, 55, 20), 0.8));
        p.setBrush(i % 2 ? QColor(150, 100, 45) : QColor(125, 80, 35));
        QPainterPath seg;
        const QPointF a = along(t0), b = along(t1);
        seg.moveTo(a + QPointF(-wdt, 0));
        // Each segment's upper edge is 0.6 narrower than its lower one, so the segments step
        // inward like trunk rings.
        seg.lineTo(b + QPointF(-wdt + 0.6, 0));
        seg.lineTo(b + QPointF(wdt - 0.6, 0));
        seg.lineTo(a + QPointF(wdt, 0));
        seg.closeSubpath();
        p.drawPath(seg);
    }
    // Fronds.
    const double angles[] = {-160, -125, -90, -55, -20, 15, 160, 195};
    // Eight fronds turned about the top of the trunk; each is the same curved blade at its own
    // angle.
    for (double a : angles) {
        p.save();
        p.translate(top);
        p.rotate(a);
        QPainterPath frond;
        frond.moveTo(0, 0);
        frond.cubicTo(10, -7, 22, -5, 30, 6);
        frond.cubicTo(22, 0, 10, 0, 0, 3);
        frond.closeSubpath();
        p.setPen(QPen(QColor(10, 90, 20), 0.8));
        p.setBrush(QColor(40, 160, 40));
        p.drawPath(frond);
        p.setPen(QPen(QColor(20, 110, 25), 0.6));
        // Five short ribs across each frond, 5 pixels apart.
        for (int k = 1; k < 6; ++k) {
            const double x = k * 5;
            p.drawLine(QPointF(x, -1 - k * 0.2), QPointF(x + 3, 4));
        }
        p.restore();
    }
    p.setPen(QPen(QColor(60, 35, 10), 0.6));
    p.setBrush(QColor(110, 70, 25));
    // Two coconuts hang just below the fronds' centre.
    p.drawEllipse(top + QPointF(-2.5, 4), 2.6, 2.6);
    p.drawEllipse(top + QPointF(2.5, 4.5), 2.6, 2.6);
}

void drawBat(QPainter& p, QPointF c, double span) {
    // Symmetric wings of half-span s, scalloped along their lower edge, built round the body at
    // the origin.
    QPainterPath bat;
    const double s = span / 2;
    bat.moveTo(0, -s * 0.15);
    bat.quadTo(-s * 0.4, -s * 0.6, -s, -s * 0.35);
    bat.quadTo(-s * 0.75, -s * 0.1, -s * 0.72, s * 0.2);
    bat.quadTo(-s * 0.5, 0, -s * 0.3, s * 0.2);
    bat.quadTo(-s * 0.15, 0, 0, s * 0.3);
    bat.quadTo(s * 0.15, 0, s * 0.3, s * 0.2);
    bat.quadTo(s * 0.5, 0, s * 0.72, s * 0.2);
    bat.quadTo(s * 0.75, -s * 0.1, s, -s * 0.35);
    bat.quadTo(s * 0.4, -s * 0.6, 0, -s * 0.15);
    bat.closeSubpath();
    p.save();
    p.translate(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 8, 12));
    p.drawPath(bat);
    // A small oval body over the wings' centre.
    p.drawEllipse(QPointF(0, 0), s * 0.14, s * 0.22);
    p.restore();
}

void paintCastleBack(QPainter& p, double w, double h) {
    // Past the 0.7 stop the gradient keeps its last colour down to the bottom.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(5, 5, 30));
    sky.setColorAt(0.7, QColor(25, 30, 90));
    p.fillRect(QRectF(0, 0, w, h), sky);
    Rng rng(0xCA57u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        // unit() decides the tint first, so about 30 percent of the stars are warm.
        p.setBrush(rng.unit() < 0.3 ? QColor(255, 255, 200) : QColor(200, 200, 230));
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h * 0.55)), 0.55, 0.55);
    }
    // Full moon with a soft glow.
    const QPointF moon(w * 0.72, h * 0.17);
    // A glow fading from semi-transparent to transparent at radius 18 behind the moon's disc of
    // radius 10.
    QRadialGradient glow(moon, 18);
    glow.setColorAt(0, QColor(255, 250, 200, 160));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(moon, 18, 18);
    p.setBrush(QColor(255, 248, 200));
    p.drawEllipse(moon, 10, 10);
    p.setBrush(QColor(225, 215, 160));
    p.drawEllipse(moon + QPointF(-3, -2), 2.2, 2.2);
    p.drawEllipse(moon + QPointF(3, 3), 1.6, 1.6);
    // Hill.
    QPainterPath hill;
    // The hill's crest is about 0.6 h at the middle ((0.72 + 3 * 0.56 + 3 * 0.56 + 0.70) / 8). The
    // castle's ground line at 0.63 h lies below it, and the castle is drawn after the hill so it
    // stands in front.
    hill.moveTo(0, h * 0.72);
    hill.cubicTo(w * 0.25, h * 0.56, w * 0.75, h * 0.56, w, h * 0.7);
    hill.lineTo(w, h);
    hill.lineTo(0, h);
    hill.closeSubpath();
    p.setBrush(QColor(15, 45, 20));
    p.drawPath(hill);
    // Castle.
    const QColor stone(45, 42, 55), dark(25, 22, 32);
    const double ground = h * 0.63;
    // Each tower is filled from its top down to 2 pixels below ground, then given merlons 1.8 wide
    // every 3 pixels, standing 2.5 above the top.
    auto tower = [&](double x, double top, double wd) {
        p.setBrush(stone);
        p.drawRect(QRectF(x, top, wd, ground - top + 2));
        // Battlements.
        for (double bx = x; bx < x + wd - 0.5; bx += 3) p.drawRect(QRectF(bx, top - 2.5, 1.8, 2.6));
    };
    p.setPen(Qt::NoPen);
    // The wide curtain wall is drawn first so the towers and keep cover its ends.
    tower(w * 0.24, h * 0.43, w * 0.52);  // curtain wall
    tower(w * 0.16, h * 0.3, 10);         // left tower
    tower(w * 0.84 - 10, h * 0.3, 10);    // right tower
    tower(w * 0.5 - 6, h * 0.2, 12);      // keep
    p.setBrush(dark);
    QPainterPath roof;
    // The keep's roof overhangs it by 1.5 pixels on each side.
    roof.moveTo(w * 0.5 - 7.5, h * 0.2 - 2.5);
    roof.lineTo(w * 0.5, h * 0.2 - 13);
    roof.lineTo(w * 0.5 + 7.5, h * 0.2 - 2.5);
    roof.closeSubpath();
    p.drawPath(roof);
    // Gate.
    QPainterPath gate;
    // An arched gate centred on the wall, reaching down past the ground line.
    gate.moveTo(w * 0.5 - 4, ground + 2);
    gate.lineTo(w * 0.5 - 4, ground - 5);
    gate.quadTo(w * 0.5, ground - 10, w * 0.5 + 4, ground - 5);
    gate.lineTo(w * 0.5 + 4, ground + 2);
    gate.closeSubpath();
    p.setBrush(QColor(10, 8, 10));
    p.drawPath(gate);
    // Lit windows.
    p.setBrush(QColor(255, 215, 60));
    const QPointF windows[] = {{w * 0.16 + 3.5, h * 0.36}, {w * 0.84 - 6.5, h * 0.36},
                               {w * 0.16 + 3.5, h * 0.47}, {w * 0.5 - 1.5, h * 0.27},
                               {w * 0.5 - 1.5, h * 0.37},  {w * 0.34, h * 0.5},
                               {w * 0.62, h * 0.5}};
    // Each window is a 3 x 4 rectangle whose top-left corner is the listed point.
    for (const QPointF& win : windows) p.drawRect(QRectF(win, QSizeF(3, 4)));
    // Winding path from the gate down the hill.
    QPainterPath path;
    // A closed band between two curves, 6 pixels wide at the gate and wider at the bottom edge,
    // where it runs off the picture.
    path.moveTo(w * 0.5 - 3, ground + 1);
    path.cubicTo(w * 0.2, h * 0.72, w * 0.85, h * 0.8, w * 0.35, h + 2);
    path.lineTo(w * 0.55, h + 2);
    path.cubicTo(w * 1.0, h * 0.8, w * 0.35, h * 0.72, w * 0.5 + 3, ground + 1);
    path.closeSubpath();
    p.setBrush(QColor(150, 120, 80));
    p.drawPath(path);
    // Bats.
    drawBat(p, moon + QPointF(-1, 1), 11);
    // The first bat crosses the moon; the others are smaller and spread over the sky.
    drawBat(p, QPointF(w * 0.25, h * 0.12), 9);
    drawBat(p, QPointF(w * 0.42, h * 0.07), 7);
    drawBat(p, QPointF(w * 0.9, h * 0.35), 6);
}

// ---------------------------------------------------------------------------------------------
// Icons.

// The sixteen colours of the classic 16-colour icon palette.
QList<QRgb> sixteenColours() {
    // The order matters: drawNotePage replaces entry 13 by index.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toSixteen(const QImage& img) {
    // The pixels are mapped to the nearest of the sixteen colours; no median cut is made.
    return img.convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                         Qt::ThresholdDither | Qt::AvoidDither);
}

QImage drawIcon(int size) {
    // Navy ground; width and height both come from size.
    QImage img = newImage(size, size, QColor(0, 0, 128));
    QPainter p(&img);
    // Antialiasing is off, so only the colours drawn appear and each maps exactly onto the
    // sixteen-colour palette.
    p.setRenderHint(QPainter::Antialiasing, false);
    const double s = size;
    // A darker frame around the navy ground.
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    // An outlined rect covers width + 1 pixels, so size - 1 places the frame on the outermost row
    // and column.
    p.drawRect(0, 0, size - 1, size - 1);
    // A smaller margin for the 16-pixel icon.
    const double m = size == 16 ? 1.5 : 3;
    // The diamond is pulled in by a tenth of the size at each side. At size 32 its points are (16,
    // 3), (25.8, 16), (16, 29) and (6.2, 16).
    QPolygonF diamond;
    diamond << QPointF(s / 2, m) << QPointF(s - m - s * 0.1, s / 2) << QPointF(s / 2, s - m)
            << QPointF(m + s * 0.1, s / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(diamond);
    // Shade on the lower right half, a highlight on the upper left edge.
    QPolygonF shade;
    // Dark red covers the quarter of the diamond below and right of its centre.
    shade << QPointF(s / 2, s / 2) << QPointF(s - m - s * 0.1, s / 2) << QPointF(s / 2, s - m);
    p.setBrush(QColor(128, 0, 0));
    p.drawPolygon(shade);
    // At 16 pixels there is no room for the highlight.
    if (size >= 32) {
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(m + s * 0.1 + 3, s / 2 - 1), QPointF(s / 2, m + 3));
    }
    p.end();
    return toSixteen(img);
}

QImage drawNotePage(int w, int h) {
    // The transparent fill becomes the transparent entry in the table below.
    QImage img = newImage(w, h, QColor(0, 0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The page runs from (5, 2) to (26, 29), with a 7-pixel folded corner at the top right.
    const int left = 5, top = 2, right = 26, bottom = 29, fold = 7;
    QPolygon page;
    page << QPoint(left, top) << QPoint(right - fold, top) << QPoint(right, top + fold)
         << QPoint(right, bottom) << QPoint(left, bottom);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(page);
    QPolygon corner;
    corner << QPoint(right - fold, top) << QPoint(right - fold, top + fold)
           << QPoint(right, top + fold);
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(corner);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // Ruled lines at y 8, 11, 14, 17, 20 and 23. Only y 8 lies beside the fold and stops at x 17;
    // the others run to 23, and where (y / 3) % 3 is 0 (y 11 and 20) they end 5 pixels short.
    for (int y = top + 6; y <= bottom - 4; y += 3) {
        const int end = y < top + fold + 2 ? right - fold - 2 : right - 3;
        p.drawLine(left + 3, y, (y / 3) % 3 == 0 ? end - 5 : end, y);
    }
    p.end();
    // The table is used directly with no median cut, so only its seventeen colours, magenta
    // swapped for transparent, can appear.
    QList<QRgb> table = sixteenColours();
    table[13] = qRgba(0, 0, 0, 0);  // magenta gives way to the transparent ground
    return img.convertToFormat(QImage::Format_Indexed8, table,
                               Qt::ThresholdDither | Qt::AvoidDither);
}

// ---------------------------------------------------------------------------------------------
// Board-game demo.

// A die face is white and black only: drawn smooth, then every pixel is taken to the nearer of
// the two, so the two-pixel outline and the pips are solid black with no grey edge.
QImage drawDie(int w, int h, int k) {
    // The die is drawn in 32-bit colour first and reduced to two colours at the end.
    QImage img = newImage(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, 2));
    p.setBrush(kWhite);
    // The 2-pixel pen centred on a rect inset by 1 covers the outer two rows and columns.
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    const double cx = w / 2.0, cy = h / 2.0, dx = 11.5, dy = 11;
    std::vector<QPointF> pips;
    // Odd counts get the centre pip, 2 and up one diagonal, 4 and up the other diagonal, and 6 the
    // middle pair. For example 5 gives the centre plus four corners.
    if (k % 2 == 1) pips.emplace_back(cx, cy);
    if (k >= 2) pips.emplace_back(cx - dx, cy - dy), pips.emplace_back(cx + dx, cy + dy);
    if (k >= 4) pips.emplace_back(cx + dx, cy - dy), pips.emplace_back(cx - dx, cy + dy);
    if (k == 6) pips.emplace_back(cx - dx, cy), pips.emplace_back(cx + dx, cy);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (const QPointF& c : pips) p.drawEllipse(c, 4.2, 4.2);
    p.end();
    // With two keys and maxColours 2 there is no room for other colours, so every grey edge pixel
    // goes to whichever of white or black is nearer.
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb()}, 2);
}

QImage drawSolid(int w, int h, QRgb colour) {
    // Every pixel is the key colour, so no other colour is found and the palette holds just that
    // one entry.
    QImage img = newImage(w, h, QColor(colour));
    return toIndexed(img, {colour});
}

// Each kind decides the symbol drawSpace draws.
enum class Space { Property, Chest, Chance, Tax, Station, Utility };

struct SpaceSpec {
    Space kind;
    QRgb colour;  // property group colour
    int price;    // the price printed on properties and stations, 0 for none
};

// Coordinates below are inclusive pixel positions.
QImage drawBoard(int w, int h) {
    QImage img = newImage(w, h, kWhite);
    QPainter p(&img);
    // Board edges (inclusive pixels) and the white centre.
    const int bl = 132, bt = 6, br = 637, bb = 437;
    // The ring lies between the board edge and the centre's edge; spaces fill the ring and corners
    // sit where two sides meet.
    const int cl = 182, ct = 48, cr = 588, cb = 398;
    const QColor ring(205, 230, 208);
    // QRect built from two points includes both corner pixels.
    p.fillRect(QRect(QPoint(bl, bt), QPoint(br, bb)), ring);
    p.fillRect(QRect(QPoint(cl, ct), QPoint(cr, cb)), kWhite);

    const QRgb navy = qRgb(0, 0, 128), blue = qRgb(0, 128, 255), pink = qRgb(210, 40, 150),
               orange = qRgb(245, 140, 0), red = qRgb(225, 0, 0), yellow = qRgb(250, 230, 0),
               green = qRgb(0, 160, 60), purple = qRgb(90, 20, 130);
    // Only properties use the colour field; utilities show 150 and stations 200.
    const SpaceSpec CH = {Space::Chest, 0, 0}, CA = {Space::Chance, 0, 0}, TX = {Space::Tax, 0, 0},
                    UT = {Space::Utility, 0, 150}, ST = {Space::Station, 0, 200};
    // Builds a property space with its group colour and price.
    auto prop = [](QRgb c, int price) { return SpaceSpec{Space::Property, c, price}; };
    // The nine spaces of each side, in playing order from the corner before them.
    const SpaceSpec bottom[9] = {
        prop(navy, 60), CH, prop(navy, 60), TX, ST, prop(blue, 100), CA, prop(blue, 100),
        prop(blue, 120)};
    // The left column lists its spaces from the bottom corner upward, the order drawSpace is
    // called in below.
    const SpaceSpec left[9] = {prop(pink, 140),   UT, prop(pink, 140),   prop(pink, 160),  ST,
                               prop(orange, 180), CH, prop(orange, 180), prop(orange, 200)};
    const SpaceSpec top[9] = {prop(red, 220),    CA, prop(red, 220),
                              prop(red, 240),    ST, prop(yellow, 260),
                              prop(yellow, 260), UT, prop(yellow, 280)};
    const SpaceSpec right[9] = {
        prop(green, 300), prop(green, 300), CH, prop(green, 320), ST, CA, prop(purple, 350), TX,
        prop(purple, 400)};

    // A bold 11-pixel face; the chance, GO and parking texts copy it at larger sizes.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    small.setPixelSize(11);

    // Draws one space given its rectangle and the side the centre lies on (0 bottom row: centre
    // above; 1 left column: centre to the right; 2 top row: centre below; 3 right column).
    QFont priceFont(QStringLiteral("Liberation Sans"));
    // A lighter 10-pixel font for the prices.
    priceFont.setPixelSize(10);
    auto drawPrice = [&](QRectF r, int price) {
        // A price of 0 or less prints nothing.
        if (price <= 0) return;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(priceFont);
        p.setPen(kBlack);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("$%1").arg(price));
    };
    // The strip the property colour goes on faces the board's centre, so what sits on the side
    // nearer the edge depends on `side`.
    auto drawSpace = [&](QRect r, int side, const SpaceSpec& s) {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (s.kind == Space::Property) {
            const int band = 10;
            // A 10-pixel band on the space's side that faces the centre: top for the bottom row,
            // right for the left column, and so on.
            QRect strip = side == 0   ? QRect(r.left(), r.top(), r.width(), band)
                          : side == 1 ? QRect(r.right() - band + 1, r.top(), band, r.height())
                          : side == 2 ? QRect(r.left(), r.bottom() - band + 1, r.width(), band)
                                      : QRect(r.left(), r.top(), band, r.height());
            p.fillRect(strip, QColor(s.colour));
            p.setPen(kBlack);
            p.setBrush(Qt::NoBrush);
            // A black rule on the band's inner edge separates it from the price area.
            if (side == 0) p.drawLine(strip.bottomLeft(), strip.bottomRight());
            if (side == 1) p.drawLine(strip.topLeft(), strip.bottomLeft());
            if (side == 2) p.drawLine(strip.topLeft(), strip.topRight());
            if (side == 3) p.drawLine(strip.topRight(), strip.bottomRight());
            // The price in the rest of the space.
            const QRect rest = side == 0   ? r.adjusted(0, band, 0, 0)
                               : side == 1 ? r.adjusted(0, 0, -band, 0)
                               : side == 2 ? r.adjusted(0, 0, 0, -band)
                                           : r.adjusted(band, 0, 0, 0);
            drawPrice(rest, s.price);
            return;
        }
        // Symbols are smoothed, while the bands above stay crisp.
        p.setRenderHint(QPainter::Antialiasing, true);
        QPointF c = QRectF(r).center();
        // With a price, the symbol moves up 5 pixels and the price takes the bottom 13 pixels of
        // the space.
        if (s.price > 0) {
            c.ry() -= 5;
            drawPrice(QRectF(r.left(), r.bottom() - 14, r.width(), 13), s.price);
        }
        switch (s.kind) {
            case Space::Chance: {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 140, 0));
                p.drawEllipse(c, 9, 9);
                QFont f = small;
                f.setPixelSize(14);
                p.setFont(f);
                p.setPen(kBlack);
                p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter,
                           QStringLiteral("?"));
                break;
            }
            case Space::Chest: {
                p.setPen(QPen(QColor(90, 50, 10), 1));
                p.setBrush(QColor(200, 140, 50));
                p.drawRect(QRectF(c.x() - 9, c.y() - 5, 18, 12));
                p.setBrush(QColor(160, 100, 30));
                p.drawRect(QRectF(c.x() - 9, c.y() - 9, 18, 5));
                p.setBrush(kGold);
                p.drawRect(QRectF(c.x() - 2, c.y() - 5, 4, 4));
                break;
            }
            case Space::Tax: {
                p.setPen(QPen(kBlack, 1));
                p.setBrush(QColor(120, 200, 255));
                QPolygonF gem;
                gem << c + QPointF(-8, -3) << c + QPointF(-4, -8) << c + QPointF(4, -8)
                    << c + QPointF(8, -3) << c + QPointF(0, 8);
                p.drawPolygon(gem);
                p.drawLine(c + QPointF(-8, -3), c + QPointF(8, -3));
                break;
            }
            case Space::Station: {
                // A little steam engine.
                p.setPen(QPen(kBlack, 1));
                p.setBrush(QColor(40, 40, 40));
                p.drawRect(QRectF(c.x() - 10, c.y() - 4, 14, 8));
                p.drawRect(QRectF(c.x() + 2, c.y() - 9, 8, 13));
                p.drawRect(QRectF(c.x() - 8, c.y() - 9, 3, 5));
                p.setBrush(kWhite);
                p.drawEllipse(QPointF(c.x() - 6, c.y() + 6), 3, 3);
                p.drawEllipse(QPointF(c.x() + 5, c.y() + 6), 3, 3);
                break;
            }
            case Space::Utility: {
                // A light bulb.
                p.setPen(QPen(QColor(120, 100, 0), 1));
                p.setBrush(QColor(255, 240, 80));
                p.drawEllipse(QPointF(c.x(), c.y() - 3), 7, 7);
                p.setBrush(QColor(150, 150, 150));
                p.drawRect(QRectF(c.x() - 3.5, c.y() + 3, 7, 6));
                break;
            }
            case Space::Property:
                break;
        }
    };

    // Side spaces: nine between corners, widths shared out evenly.
    auto cuts = [](int a, int b, int i) { return a + int(std::lround((b - a) * i / 9.0)); };
    // cuts() splits a span into nine parts, rounding each boundary. For the top row, 182 to 588:
    // cut 1 is 182 + lround(45.1) = 227 and cut 8 is 543. Neighbouring spaces share a boundary
    // pixel, which the grid lines later cover.
    for (int i = 0; i < 9; ++i) {
        // Bottom row runs right to left from GO (bottom right).
        const int x1 = cuts(cl, cr, 9 - i - 1), x2 = cuts(cl, cr, 9 - i);
        // i 0 takes cuts 8..9, the rightmost space next to GO, so each array reads in playing
        // order.
        drawSpace(QRect(QPoint(x1, cb), QPoint(x2, bb)), 0, bottom[i]);
        // Left column runs bottom to top.
        const int y1 = cuts(ct, cb, 9 - i - 1), y2 = cuts(ct, cb, 9 - i);
        // The left column also starts at its last cut, nearest the bottom-left corner, and climbs.
        drawSpace(QRect(QPoint(bl, y1), QPoint(cl, y2)), 1, left[i]);
        // Top row runs left to right.
        const int tx1 = cuts(cl, cr, i), tx2 = cuts(cl, cr, i + 1);
        drawSpace(QRect(QPoint(tx1, bt), QPoint(tx2, ct)), 2, top[i]);
        // Right column runs top to bottom.
        const int ry1 = cuts(ct, cb, i), ry2 = cuts(ct, cb, i + 1);
        drawSpace(QRect(QPoint(cr, ry1), QPoint(br, ry2)), 3, right[i]);
    }

    // Corners.
    p.setRenderHint(QPainter::Antialiasing, true);
    {  // GO, bottom right: the word and a red arrow pointing left.
        // The QRectF reaches br + 1 and bb + 1 so it covers the inclusive corner pixels
        // completely.
        const QRectF r(QPointF(cr, cb), QPointF(br + 1, bb + 1));
        QFont f = small;
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(kBlack);
        p.drawText(r.adjusted(0, 2, 0, -14), Qt::AlignCenter, QStringLiteral("GO"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 0, 0));
        QPolygonF arrow;
        const double y = r.bottom() - 10;
        // A left-pointing arrow: the tip 6 pixels in from the left, a head 16 pixels long, and a
        // shaft 5 pixels thick, 10 pixels above the bottom.
        arrow << QPointF(r.left() + 6, y) << QPointF(r.left() + 16, y - 6)
              << QPointF(r.left() + 16, y - 2.5) << QPointF(r.right() - 6, y - 2.5)
              << QPointF(r.right() - 6, y + 2.5) << QPointF(r.left() + 16, y + 2.5)
              << QPointF(r.left() + 16, y + 6);
        p.drawPolygon(arrow);
    }
    {  // Jail, bottom left: an orange cell with bars.
        // The cell leaves a 14-pixel strip on the left and at the bottom, outside the bars.
        const QRectF r(QPointF(bl, cb), QPointF(cl, bb));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 140, 0));
        const QRectF cell(r.left() + 14, r.top(), r.width() - 14, r.height() - 14);
        p.drawRect(cell);
        p.setPen(QPen(kBlack, 1.5));
        // Four bars divide the cell into fifths.
        for (int i = 1; i < 5; ++i) {
            const double x = cell.left() + i * cell.width() / 5;
            p.drawLine(QPointF(x, cell.top() + 4), QPointF(x, cell.bottom() - 3));
        }
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell);
    }
    {  // Free parking, top left: a red P in a circle.
        // A circle of radius 14 at the corner's centre with a bold 18-pixel P.
        const QRectF r(QPointF(bl, bt), QPointF(cl, ct));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.setBrush(kWhite);
        p.drawEllipse(r.center(), 14, 14);
        QFont f = small;
        f.setPixelSize(18);
        p.setFont(f);
        p.setPen(QColor(200, 0, 0));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("P"));
    }
    {  // Go to jail, top right: a blue police cap badge and an arrow.
        // A rounded cap crown over a black peak, with a gold badge.
        const QRectF r(QPointF(cr, bt), QPointF(br, ct));
        p.setPen(QPen(kBlack, 1));
        p.setBrush(QColor(0, 50, 160));
        QPainterPath cap;
        const QPointF c = r.center();
        cap.moveTo(c + QPointF(-13, 4));
        cap.cubicTo(c + QPointF(-14, -12), c + QPointF(14, -12), c + QPointF(13, 4));
        cap.closeSubpath();
        p.drawPath(cap);
        p.setBrush(kBlack);
        p.drawRect(QRectF(c.x() - 15, c.y() + 4, 30, 4));
        p.setBrush(kGold);
        p.drawEllipse(c + QPointF(0, -3), 3, 3);
    }

    // Lines between the spaces, crisp.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The lines are drawn last and without antialiasing, so they lie over every fill as single
    // black pixels.
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    // (An outlined QRect covers width + 1 pixels, so these put the lines on bl..br, cl..cr.)
    p.drawRect(QRect(bl, bt, br - bl, bb - bt));
    p.drawRect(QRect(cl, ct, cr - cl, cb - ct));
    // Ten boundaries per side, including both ends, for the cuts of each row and column.
    for (int i = 0; i <= 9; ++i) {
        const int x = cuts(cl, cr, i), y = cuts(ct, cb, i);
        p.drawLine(x, bt, x, ct);
        p.drawLine(x, cb, x, bb);
        p.drawLine(bl, y, cl, y);
        p.drawLine(cr, y, br, y);
    }
    p.end();
    // White, black, the ring colour and the two blues that also appear as solid bars stay exact;
    // the other colours and smoothed text go through the median cut.
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), ring.rgb(), navy, blue});
}

// ---------------------------------------------------------------------------------------------

QImage drawPicture(const QString& name, int w, int h) {
    // Maps each suit's letter in a picture name to its suit.
    static const struct {
        char letter;
        Suit suit;
    } suits[] = {
        {'c', Suit::Clubs}, {'d', Suit::Diamonds}, {'h', Suit::Hearts}, {'s', Suit::Spades}};
    // "asp" is the one three-letter ace name.
    if (name == QLatin1String("asp")) return drawFace(w, h, 1, Suit::Spades);
    for (const auto& s : suits) {
        // Each suit is tried in turn against the first and last characters of the name.
        const QChar first = name.at(0), last = name.at(name.size() - 1);
        // Two-letter names starting with 'a', such as "ah", are aces.
        if (name.size() == 2 && first == QLatin1Char('a') && last == QLatin1Char(s.letter))
            return drawFace(w, h, 1, s.suit);
        // A suit letter followed by digits gives that rank, so "h10" is the ten of hearts. "die"
        // names fall through because their second letter is not a digit.
        if (first == QLatin1Char(s.letter) && name.size() >= 2 && name.at(1).isDigit())
            return drawFace(w, h, name.mid(1).toInt(), s.suit);
        // Two-letter j, q or k names such as "qs" are the court cards 11, 12 and 13.
        if (name.size() == 2 && last == QLatin1Char(s.letter)) {
            if (first == QLatin1Char('j')) return drawFace(w, h, 11, s.suit);
            if (first == QLatin1Char('q')) return drawFace(w, h, 12, s.suit);
            if (first == QLatin1Char('k')) return drawFace(w, h, 13, s.suit);
        }
    }
    if (name == QLatin1String("fish")) return drawBack(w, h, paintFishBack);
    if (name == QLatin1String("rose")) return drawBack(w, h, paintRoseBack);
    if (name == QLatin1String("graff")) return drawBack(w, h, paintGraffBack);
    if (name == QLatin1String("palm")) return drawBack(w, h, paintPalmBack);
    if (name == QLatin1String("castle")) return drawBack(w, h, paintCastleBack);
    if (name == QLatin1String("aboutace")) return drawAboutAce(w, h);
    if (name == QLatin1String("notepage")) return drawNotePage(w, h);
    // Both icon sizes are square, so only the width is passed.
    if (name == QLatin1String("icon32") || name == QLatin1String("icon16")) return drawIcon(w);
    if (name == QLatin1String("board")) return drawBoard(w, h);
    // The number after "die" is the pip count, so "die5" draws five pips.
    if (name.startsWith(QLatin1String("die"))) return drawDie(w, h, name.mid(3).toInt());
    if (name == QLatin1String("navybar")) return drawSolid(w, h, qRgb(0, 0, 128));
    if (name == QLatin1String("bluebar")) return drawSolid(w, h, qRgb(0, 128, 255));
    // An unknown name returns a null image, which main reports as an error.
    return QImage();
}

}  // namespace

int main(int argc, char** argv) {
    // Created first because fonts and text outlines need a gui application object.
    QGuiApplication app(argc, argv);
    // Exit code 2 is for wrong usage; every later failure exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    QString qrc;
    QTextStream qs(&qrc);
    // Files are listed under the /assets prefix by their bare names, relative to the folder the
    // .qrc is written to.
    qs << "<RCC>\n  <qresource prefix=\"/assets\">\n";
    // Pictures are drawn and written one after another, in the order the list gives them.
    for (const assets::PictureSpec& spec : assets::kPictures) {
        const QString name = QLatin1String(spec.name);
        const QImage img = drawPicture(name, spec.width, spec.height);
        // A picture of the wrong size or format stops the run before anything else is written, so
        // no resource list is made.
        if (img.isNull() || img.width() != spec.width || img.height() != spec.height ||
            img.format() != QImage::Format_Indexed8) {
            std::fprintf(stderr, "assetgen: %s was not drawn right\n", spec.name);
            return 1;
        }
        const QString file = name + QStringLiteral(".png");
        // A failed save also stops the run, leaving any files written so far in place.
        if (!img.save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(file));
            return 1;
        }
        // A picture is listed only after its file was written.
        qs << "    <file>" << file << "</file>\n";
    }
    qs << "  </qresource>\n</RCC>\n";
    // The stream may still hold text in its buffer, so it is flushed before the string is encoded.
    qs.flush();
    QFile f(out.filePath(QStringLiteral("quorvane_assets.qrc")));
    // Truncate makes sure the new list replaces any older, longer file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "assetgen: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
