/*
 * Paints the shared card pieces with QPainter. Suit symbols are built as one-unit paths around the
 * origin, and a transform places, sizes and turns them. Text is converted to a path so that its
 * inked bounds, not the font metrics, set its size. drawSuit and drawFittedText save and restore
 * the painter around their pen and brush changes, but drawBlankCard leaves its settings on the
 * painter.
 */
#include "assets/generator/drawing.h"

#include <QTransform>

namespace assetgen {

namespace {

// Suit symbols as paths, centred on (0,0), one unit tall.

QPainterPath heartPath() {
    // y grows downward; the outline starts at the bottom tip and the two lobes meet at the notch
    // (0,-0.3).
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

QPainterPath diamondPath() {
    // Only 0.78 wide against one unit tall.
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.22, 0.39, 0);
    p.quadTo(0.16, 0.22, 0, 0.5);
    p.quadTo(-0.16, 0.22, -0.39, 0);
    p.quadTo(-0.16, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath stemPath() {
    // The flared foot that spade and club share spans 0.44 at y 0.5.
    QPainterPath p;
    p.moveTo(-0.04, 0.05);
    p.quadTo(-0.04, 0.4, -0.22, 0.5);
    p.lineTo(0.22, 0.5);
    p.quadTo(0.04, 0.4, 0.04, 0.05);
    p.closeSubpath();
    return p;
}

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
    // Uniting gives one outline, so the overlap with the stem fills once without an inner seam.
    return p.united(stemPath());
}

QPainterPath clubPath() {
    QPainterPath p;
    // Three lobes of radius 0.225, with a small centre ellipse filling the gap between them.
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
    // Only a value outside the four suits reaches here; the empty path draws nothing.
    return QPainterPath();
}

QPainterPath cardOutline(int w, int h, double radius) {
    QPainterPath path;
    // The half-pixel offset centres the 1-pixel pen on the outer pixels, so the edge lands on
    // column 0 and column w-1.
    path.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    return path;
}

}  // namespace

QImage newImage(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

QColor suitColour(Suit s) { return (s == Suit::Hearts || s == Suit::Diamonds) ? kRed : kBlack; }

void drawSuit(QPainter& p, Suit s, QPointF c, double height, bool flipped) {
    // Steps apply to points in reverse order: scale first, then the turn about the symbol's own
    // centre, then the move to c.
    QTransform t;
    t.translate(c.x(), c.y());
    if (flipped) t.rotate(180);
    t.scale(height, height);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(s));
    p.drawPath(t.map(suitPath(s)));
    p.restore();
}

void drawFittedText(QPainter& p, const QString& text, const QFont& font, QPointF topCentre,
                    double height, double maxWidth, const QColor& colour) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Height is met exactly, and width is squeezed only when too wide. Ink 30 wide and 28 tall at
    // height 7 gives 0.25, but 7.5 exceeds maxWidth 5, so sx becomes 5/30.
    double sy = height / ink.height();
    double sx = sy;
    if (ink.width() * sx > maxWidth) sx = maxWidth / ink.width();
    QTransform t;
    t.translate(topCentre.x(), topCentre.y());
    t.scale(sx, sy);
    // Applied first, this moves the ink's top-centre to the origin before scaling.
    t.translate(-ink.center().x(), -ink.top());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
    p.restore();
}

QFont indexFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The pixel size only sets the path's detail, since drawFittedText rescales it.
    f.setPixelSize(40);
    return f;
}

void drawBlankCard(QPainter& p, int w, int h, double radius) {
    // Antialiasing stays on for whatever the caller paints afterwards.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kWhite);
    p.drawPath(cardOutline(w, h, radius));
}

}  // namespace assetgen
