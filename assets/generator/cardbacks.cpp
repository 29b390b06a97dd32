// The five card-back designs: a white-rimmed card holding a picture of fish, roses, graffiti, a
// palm tree or a castle. All randomness comes from fixed seeds, so every build draws the same.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

#include "assets/generator/colourreduction.h"
#include "assets/generator/drawers.h"
#include "assets/generator/drawing.h"

namespace assetgen {

namespace {

// A small fixed-seed generator, so the pictures are the same on every build.
class Rng {
  public:
    // A zero seed is replaced by 1, because xorshift started from zero stays zero on every step.
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    // A 32-bit xorshift step with shifts 13, 17 and 5. Each design draws every random number from
    // one sequence, so adding, removing or reordering a draw changes everything drawn after it.
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives values from 0 up to 0.999999 in steps of one millionth. It never reaches 1, so range()
    // stays below hi.
    double unit() { return (next() % 1000000u) / 1000000.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Returns 0 to n-1; n must be positive, since zero would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

  private:
    // Stays nonzero once seeded nonzero, since each xorshift step maps a nonzero state to a
    // nonzero state.
    uint32_t state_;
};

using PaintInside = void (*)(QPainter& p, double w, double h);

// Paints the blank card, then lets paintInside draw into a rounded area inset by 3.5 px. The clip
// and translation give paintInside its own origin at the area's corner, and its drawing is cut at
// the rounded edge. For a 60 x 80 bitmap the area is 53 x 73.
QImage drawBack(int w, int h, PaintInside paintInside) {
    QImage img = newImage(w, h, kCorner);
    QPainter p(&img);
    drawBlankCard(p, w, h);
    const QRectF inner(3.5, 3.5, w - 7, h - 7);
    QPainterPath clip;
    clip.addRoundedRect(inner, 3, 3);
    // The clip and translation are undone before the outline is drawn, so the outline sits on top
    // of the picture and at the card's own coordinates.
    p.save();
    p.setClipPath(clip);
    p.translate(inner.topLeft());
    paintInside(p, inner.width(), inner.height());
    p.restore();
    // Set after restore(), so restoring cannot undo it for the outline.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    p.end();
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), kCorner.rgb()});
}

void paintFishBack(QPainter& p, double w, double h) {
    QLinearGradient water(0, 0, 0, h);
    water.setColorAt(0, QColor(60, 150, 230));
    water.setColorAt(1, QColor(10, 50, 140));
    p.fillRect(QRectF(0, 0, w, h), water);
    // Each design has its own seed, so each picture comes out the same on every run.
    Rng rng(0xF15Bu);
    // Sea grass rising from the bottom.
    for (int i = 0; i < 11; ++i) {
        // Spreads eleven blades evenly from x=2 to x=w-2, ten gaps apart, with up to 2 px of
        // jitter. For w=54 the gap is 5.
        const double x = 2 + i * (w - 4) / 10.0 + rng.range(-2, 2);
        // Each blade tip ends between 45% and 75% of the way down, so blade heights differ.
        const double top = h * rng.range(0.45, 0.75);
        QPainterPath blade;
        // The blade starts and ends 1 px below the area, so the clip hides its flat base.
        blade.moveTo(x - 2.5, h + 1);
        blade.cubicTo(x - 6, h - (h - top) * 0.4, x + 6, h - (h - top) * 0.7, x + rng.range(-3, 3),
                      top);
        blade.cubicTo(x + 8, h - (h - top) * 0.7, x - 2, h - (h - top) * 0.4, x + 2.5, h + 1);
        blade.closeSubpath();
        p.setPen(QPen(QColor(10, 90, 20), 0.8));
        p.setBrush(i % 2 ? QColor(40, 170, 50) : QColor(70, 200, 60));
        p.drawPath(blade);
    }
    // Bubbles.
    p.setPen(QPen(QColor(200, 235, 255), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        // Bubbles are kept to the upper half, above most of the grass.
        p.drawEllipse(QPointF(rng.range(4, w - 4), rng.range(3, h * 0.5)), 1.3, 1.3);
    }
    // Three red fish with white bands.
    struct FishPlace {
        double x, y, len;
        bool left;
    };
    // Positions are fractions of the area, so the fish keep their layout at any card size. The
    // middle fish is mirrored so it swims the other way.
    const FishPlace fish[3] = {{w * 0.38, h * 0.2, 34, false},
                               {w * 0.62, h * 0.45, 38, true},
                               {w * 0.36, h * 0.7, 32, false}};
    for (const FishPlace& f : fish) {
        p.save();
        p.translate(f.x, f.y);
        // The body is built facing +x with the nose at L*0.5; mirroring x turns it to face left.
        if (f.left) p.scale(-1, 1);
        // The body height is half the length. For L=34: H=17, the nose is at x=17 and the tail
        // tips reach x=-17.7.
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
        // The tail is drawn first, so the body covers the place where they join.
        p.drawPath(tail);
        p.drawPath(body);
        // Fin on top.
        QPainterPath fin;
        fin.moveTo(-L * 0.05, -H * 0.5);
        fin.quadTo(L * 0.05, -H * 0.85, L * 0.18, -H * 0.5);
        // The fin path is left open; with the red brush still set, it is filled as if closed.
        p.drawPath(fin);
        p.save();
        // The bands are clipped to the body, so they take its curved outline. The surrounding save
        // and restore bring back the earlier clip.
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRect(QRectF(L * 0.18, -H, L * 0.09, 2 * H));
        p.drawRect(QRectF(-L * 0.1, -H, L * 0.09, 2 * H));
        p.restore();
        // The body outline is drawn again because the white bands painted over it.
        p.setPen(QPen(QColor(90, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(L * 0.36, -H * 0.1), 2.3, 2.3);
        p.setBrush(kBlack);
        p.drawEllipse(QPointF(L * 0.37, -H * 0.1), 1.1, 1.1);
        p.restore();
    }
}

// A pointed leaf from the origin to (len, 0). Because the sides are quadratic curves, the widest
// point is width/2 from the axis, not width.
QPainterPath leafPath(double len, double width) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(len * 0.5, -width, len, 0);
    leaf.quadTo(len * 0.5, width, 0, 0);
    leaf.closeSubpath();
    return leaf;
}

void drawRose(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(150, 0, 20));
    g.setColorAt(0.7, QColor(210, 20, 40));
    g.setColorAt(1, QColor(170, 0, 20));
    p.setPen(QPen(QColor(80, 0, 10), 1));
    p.setBrush(g);
    // Outer petals as five overlapping lobes.
    for (int i = 0; i < 5; ++i) {
        // Five lobes start straight up (-pi/2) and are spaced 72 degrees apart. Each sits 0.45r
        // from the centre with radius 0.6r. For r=15 that is an offset of 6.75 and a radius of 9,
        // reaching 15.75 from the centre.
        const double a = i * 2 * kPi / 5 - kPi / 2;
        p.drawEllipse(c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.45), r * 0.6,
                      r * 0.6);
    }
    // The centre disc covers the inner ends of the lobes.
    p.drawEllipse(c, r * 0.62, r * 0.62);
    // The spiral of inner petals.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(100, 0, 15), 1.2));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double a = t * 4.2 * kPi;
        // Sixty-one points cover 2.1 turns, with the radius shrinking from 0.55r+0.5 to 0.5. For
        // r=15 that runs from 8.75 down to 0.5.
        const double rr = r * 0.55 * (1 - t) + 0.5;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    p.drawPath(spiral);
    p.setPen(QPen(QColor(255, 90, 100), 0.9));
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // highlight spans 60 to 120 degrees, across the top.
    p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 60 * 16, 60 * 16);
}

void paintRosesBack(QPainter& p, double w, double h) {
    p.fillRect(QRectF(0, 0, w, h), QColor(14, 18, 12));
    Rng rng(0x2053u);
    // Dark green leaves all over.
    for (int i = 0; i < 46; ++i) {
        p.save();
        // Leaves may start up to 4 px beyond the area, so the dark edges are covered too.
        p.translate(rng.range(-4, w + 4), rng.range(-4, h + 4));
        p.rotate(rng.range(0, 360));
        const double len = rng.range(13, 20);
        const int shade = rng.below(3);
        const QColor leaf = shade == 0   ? QColor(20, 80, 30)
                            : shade == 1 ? QColor(30, 105, 40)
                                         : QColor(15, 60, 25);
        p.setPen(QPen(QColor(5, 30, 10), 0.8));
        p.setBrush(leaf);
        p.drawPath(leafPath(len, len * 0.45));
        p.setPen(QPen(QColor(60, 140, 60), 0.6));
        p.drawLine(QPointF(1, 0), QPointF(len - 2, 0));
        p.restore();
    }
    // The roses are drawn after all leaves so that none is hidden. The largest sits near the
    // middle.
    drawRose(p, QPointF(w * 0.5, h * 0.48), 15);
    drawRose(p, QPointF(w * 0.24, h * 0.18), 9);
    drawRose(p, QPointF(w * 0.78, h * 0.8), 10);
    drawRose(p, QPointF(w * 0.8, h * 0.14), 7);
    drawRose(p, QPointF(w * 0.2, h * 0.84), 7);
}

void paintGraffBack(QPainter& p, double w, double h) {
    p.fillRect(QRectF(0, 0, w, h), QColor(30, 20, 60));
    Rng rng(0x6AFFu);
    const QColor colours[] = {QColor(255, 30, 30),  QColor(255, 200, 0),  QColor(30, 210, 60),
                              QColor(20, 120, 255), QColor(255, 60, 200), QColor(0, 220, 230),
                              QColor(255, 130, 0),  QColor(160, 60, 255), QColor(250, 250, 250),
                              QColor(180, 255, 40)};
    // The count of colours is worked out from the array, so adding a colour needs no other change.
    const int nColours = int(sizeof(colours) / sizeof(colours[0]));
    // Soft sprayed clouds.
    for (int i = 0; i < 75; ++i) {
        const QPointF c(rng.range(-6, w + 6), rng.range(-6, h + 6));
        const double r = rng.range(7, 16);
        QColor col = colours[rng.below(nColours)];
        QRadialGradient g(c, r);
        g.setColorAt(0, col);
        // Full colour out to 55% of the radius, then fading to transparent at the rim. The alpha
        // is changed on the copy after the solid stops are already set.
        g.setColorAt(0.55, col);
        col.setAlpha(0);
        g.setColorAt(1, col);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    // Drips and strokes.
    for (int i = 0; i < 14; ++i) {
        // Each drip is a vertical line with a rounded blob at its lower end.
        const QColor col = colours[rng.below(nColours)];
        const double x = rng.range(2, w - 2), y = rng.range(0, h * 0.8);
        const double len = rng.range(8, 26);
        p.setPen(QPen(col, rng.range(1.2, 2.2), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x, y + len));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(QPointF(x, y + len), 1.6, 1.9);
    }
    for (int i = 0; i < 8; ++i) {
        const QColor col = colours[rng.below(nColours)];
        QPainterPath stroke;
        QPointF a(rng.range(0, w), rng.range(0, h));
        stroke.moveTo(a);
        // The stroke's end may land up to 35 px from its start, so strokes can cross edges and get
        // clipped.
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
        // About 85% of the dots are tiny (0.4 to 0.9 px). The unit() draw always comes before the
        // range() draw.
        const double r = rng.unit() < 0.85 ? rng.range(0.4, 0.9) : rng.range(1.0, 2.0);
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), r, r);
    }
}

void paintPalmBack(QPainter& p, double w, double h) {
    // The sky fills down to 52% of the height and the sea to 70%, where the sand begins.
    const double horizon = h * 0.52, shore = h * 0.7;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(70, 150, 240));
    sky.setColorAt(1, QColor(170, 215, 255));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    // Sun with rays.
    const QPointF sun(w * 0.74, h * 0.17);
    p.setPen(QPen(QColor(255, 200, 0), 1.5));
    // Twelve rays every 30 degrees, from radius 11 to 16. They are drawn before the 8.5 px disc,
    // which covers their inner ends.
    for (int i = 0; i < 12; ++i) {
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
    // The sea is made 2 px taller than its gradient so no sky shows above the sand's wavy edge.
    p.fillRect(QRectF(0, horizon, w, shore - horizon + 2), sea);
    p.setPen(QPen(QColor(200, 235, 255), 0.8));
    // Seeded here, so only the sea streaks and sand dots use this sequence.
    Rng rng(0xBA1Bu);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(0, w - 8), y = rng.range(horizon + 3, shore - 3);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(4, 9), y));
    }
    // Sandy beach with a curved shore line.
    QPainterPath sand;
    sand.moveTo(0, shore + 4);
    sand.cubicTo(w * 0.3, shore - 4, w * 0.7, shore + 6, w, shore - 1);
    sand.lineTo(w, h);
    sand.lineTo(0, h);
    sand.closeSubpath();
    // The white pen on the sand's outline makes the surf line along the shore.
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
    auto along = [&](double t) {
        // A quadratic Bezier from base to top, pulled left by ctrl. along(0) is the base and
        // along(1) is the top.
        return base * (1 - t) * (1 - t) + ctrl * 2 * t * (1 - t) + top * t * t;
    };
    for (int i = 0; i < 12; ++i) {
        const double t0 = i / 12.0, t1 = (i + 1) / 12.0;
        // The half-width narrows from 5.5 at the base to about 3.2 for the last segment. Each
        // segment is also 0.6 narrower at its upper end, giving stepped rings.
        const double wdt = 5.5 - 2.5 * t0;
        p.setPen(QPen(QColor(90, 55, 20), 0.8));
        p.setBrush(i % 2 ? QColor(150, 100, 45) : QColor(125, 80, 35));
        QPainterPath seg;
        const QPointF a = along(t0), b = along(t1);
        seg.moveTo(a + QPointF(-wdt, 0));
        seg.lineTo(b + QPointF(-wdt + 0.6, 0));
        seg.lineTo(b + QPointF(wdt - 0.6, 0));
        seg.lineTo(a + QPointF(wdt, 0));
        seg.closeSubpath();
        p.drawPath(seg);
    }
    // Fronds.
    const double angles[] = {-160, -125, -90, -55, -20, 15, 160, 195};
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
        // Five cross lines at x = 5 to 25 suggest leaflets.
        for (int k = 1; k < 6; ++k) {
            const double x = k * 5;
            p.drawLine(QPointF(x, -1 - k * 0.2), QPointF(x + 3, 4));
        }
        p.restore();
    }
    // The coconuts come after the fronds so they sit on top at the crown.
    p.setPen(QPen(QColor(60, 35, 10), 0.6));
    p.setBrush(QColor(110, 70, 25));
    p.drawEllipse(top + QPointF(-2.5, 4), 2.6, 2.6);
    p.drawEllipse(top + QPointF(2.5, 4.5), 2.6, 2.6);
}

void drawBat(QPainter& p, QPointF c, double span) {
    QPainterPath bat;
    // The path is symmetric about x=0, with s as half the span; the wing tips are at (±s, -0.35s).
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
    // The small ellipse gives the bat a body over the wing join.
    p.drawEllipse(QPointF(0, 0), s * 0.14, s * 0.22);
    p.restore();
}

void paintCastleBack(QPainter& p, double w, double h) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(5, 5, 30));
    sky.setColorAt(0.7, QColor(25, 30, 90));
    p.fillRect(QRectF(0, 0, w, h), sky);
    Rng rng(0xCA57u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        // About 30% of the stars are a warmer yellow.
        p.setBrush(rng.unit() < 0.3 ? QColor(255, 255, 200) : QColor(200, 200, 230));
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h * 0.55)), 0.55, 0.55);
    }
    // Full moon with a soft glow.
    const QPointF moon(w * 0.72, h * 0.17);
    // The glow fades from alpha 160 at the centre to 0 at radius 18, around a 10 px disc.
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
    hill.moveTo(0, h * 0.72);
    hill.cubicTo(w * 0.25, h * 0.56, w * 0.75, h * 0.56, w, h * 0.7);
    hill.lineTo(w, h);
    hill.lineTo(0, h);
    hill.closeSubpath();
    p.setBrush(QColor(15, 45, 20));
    p.drawPath(hill);
    // Castle.
    const QColor stone(45, 42, 55), dark(25, 22, 32);
    // The towers stand on this line and reach 2 px below it, so no gap shows against the hill's
    // curve.
    const double ground = h * 0.63;
    auto tower = [&](double x, double top, double wd) {
        p.setBrush(stone);
        p.drawRect(QRectF(x, top, wd, ground - top + 2));
        // Battlements.
        for (double bx = x; bx < x + wd - 0.5; bx += 3) p.drawRect(QRectF(bx, top - 2.5, 1.8, 2.6));
    };
    p.setPen(Qt::NoPen);
    // The curtain wall is drawn first and the keep last, so each later tower covers what lies
    // behind it.
    tower(w * 0.24, h * 0.43, w * 0.52);  // curtain wall
    tower(w * 0.16, h * 0.3, 10);         // left tower
    tower(w * 0.84 - 10, h * 0.3, 10);    // right tower
    tower(w * 0.5 - 6, h * 0.2, 12);      // keep
    p.setBrush(dark);
    QPainterPath roof;
    // The roof overhangs the 12 px keep by 1.5 px on each side. It rises 10.5 px above the
    // battlement tops.
    roof.moveTo(w * 0.5 - 7.5, h * 0.2 - 2.5);
    roof.lineTo(w * 0.5, h * 0.2 - 13);
    roof.lineTo(w * 0.5 + 7.5, h * 0.2 - 2.5);
    roof.closeSubpath();
    p.drawPath(roof);
    // Gate.
    QPainterPath gate;
    gate.moveTo(w * 0.5 - 4, ground + 2);
    gate.lineTo(w * 0.5 - 4, ground - 5);
    gate.quadTo(w * 0.5, ground - 10, w * 0.5 + 4, ground - 5);
    gate.lineTo(w * 0.5 + 4, ground + 2);
    gate.closeSubpath();
    p.setBrush(QColor(10, 8, 10));
    p.drawPath(gate);
    // Lit windows.
    p.setBrush(QColor(255, 215, 60));
    // Each point is a window's top-left corner, and each window is 3 x 4.
    const QPointF windows[] = {{w * 0.16 + 3.5, h * 0.36}, {w * 0.84 - 6.5, h * 0.36},
                               {w * 0.16 + 3.5, h * 0.47}, {w * 0.5 - 1.5, h * 0.27},
                               {w * 0.5 - 1.5, h * 0.37},  {w * 0.34, h * 0.5},
                               {w * 0.62, h * 0.5}};
    for (const QPointF& win : windows) p.drawRect(QRectF(win, QSizeF(3, 4)));
    // Winding path from the gate down the hill.
    QPainterPath path;
    // Two curves bound a band that is 6 px wide at the gate and widens to w*0.35..w*0.55 at the
    // bottom. It ends below the area, where the clip cuts it.
    path.moveTo(w * 0.5 - 3, ground + 1);
    path.cubicTo(w * 0.2, h * 0.72, w * 0.85, h * 0.8, w * 0.35, h + 2);
    path.lineTo(w * 0.55, h + 2);
    path.cubicTo(w * 1.0, h * 0.8, w * 0.35, h * 0.72, w * 0.5 + 3, ground + 1);
    path.closeSubpath();
    p.setBrush(QColor(150, 120, 80));
    p.drawPath(path);
    // Bats.
    drawBat(p, moon + QPointF(-1, 1), 11);
    drawBat(p, QPointF(w * 0.25, h * 0.12), 9);
    drawBat(p, QPointF(w * 0.42, h * 0.07), 7);
    drawBat(p, QPointF(w * 0.9, h * 0.35), 6);
}

}  // namespace

// Returns the five back designs in a fixed order, each with its name. Painting only happens when a
// drawer is called with a bitmap size.
QList<Drawer> cardBacks() {
    const struct {
        const char* name;
        PaintInside paint;
    } designs[] = {{"fish", paintFishBack},
                   {"roses", paintRosesBack},
                   {"graff", paintGraffBack},
                   {"palm", paintPalmBack},
                   {"castle", paintCastleBack}};
    QList<Drawer> backs;
    for (const auto& d : designs) {
        // The designs array lives only during this call, so each lambda captures the function
        // pointer by value rather than a reference to d.
        const PaintInside paint = d.paint;
        backs.append(
            {QLatin1String(d.name), [paint](int w, int h) { return drawBack(w, h, paint); }});
    }
    return backs;
}

}  // namespace assetgen
