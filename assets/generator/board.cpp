// The board of the board-game demo: a ring of forty spaces on white, with a white strip to its
// left for the player panel.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "assets/generator/colourreduction.h"
#include "assets/generator/drawers.h"
#include "assets/generator/drawing.h"

namespace assetgen {

namespace {

enum class Space { Property, Chest, Chance, Tax, Station, Utility };

struct SpaceSpec {
    Space kind;
    QRgb colour;  // property group colour
    int price;    // the price printed on properties and stations, 0 for none
};

QImage drawBoard(int w, int h) {
    QImage img = newImage(w, h, kWhite);
    QPainter p(&img);
    // Board edges (inclusive pixels) and the white centre.
    const int bl = 132, bt = 6, br = 637, bb = 437;
    const int cl = 182, ct = 48, cr = 588, cb = 398;
    const QColor ring(205, 230, 208);
    p.fillRect(QRect(QPoint(bl, bt), QPoint(br, bb)), ring);
    p.fillRect(QRect(QPoint(cl, ct), QPoint(cr, cb)), kWhite);

    const QRgb navy = qRgb(0, 0, 128), blue = qRgb(0, 128, 255), pink = qRgb(210, 40, 150),
               orange = qRgb(245, 140, 0), red = qRgb(225, 0, 0), yellow = qRgb(250, 230, 0),
               green = qRgb(0, 160, 60), purple = qRgb(90, 20, 130);
    const SpaceSpec CH = {Space::Chest, 0, 0}, CA = {Space::Chance, 0, 0}, TX = {Space::Tax, 0, 0},
                    UT = {Space::Utility, 0, 150}, ST = {Space::Station, 0, 200};
    auto prop = [](QRgb c, int price) { return SpaceSpec{Space::Property, c, price}; };
    // The nine spaces of each side, in playing order from the corner before them.
    const SpaceSpec bottom[9] = {
        prop(navy, 60), CH, prop(navy, 60), TX, ST, prop(blue, 100), CA, prop(blue, 100),
        prop(blue, 120)};
    const SpaceSpec left[9] = {prop(pink, 140),   UT, prop(pink, 140),   prop(pink, 160),  ST,
                               prop(orange, 180), CH, prop(orange, 180), prop(orange, 200)};
    const SpaceSpec top[9] = {prop(red, 220),    CA, prop(red, 220),
                              prop(red, 240),    ST, prop(yellow, 260),
                              prop(yellow, 260), UT, prop(yellow, 280)};
    const SpaceSpec right[9] = {
        prop(green, 300), prop(green, 300), CH, prop(green, 320), ST, CA, prop(purple, 350), TX,
        prop(purple, 400)};

    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    small.setPixelSize(11);

    // Draws one space given its rectangle and the side the centre lies on (0 bottom row: centre
    // above; 1 left column: centre to the right; 2 top row: centre below; 3 right column).
    QFont priceFont(QStringLiteral("Liberation Sans"));
    priceFont.setPixelSize(10);
    auto drawPrice = [&](QRectF r, int price) {
        if (price <= 0) return;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(priceFont);
        p.setPen(kBlack);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("$%1").arg(price));
    };
    auto drawSpace = [&](QRect r, int side, const SpaceSpec& s) {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (s.kind == Space::Property) {
            const int band = 10;
            QRect strip = side == 0   ? QRect(r.left(), r.top(), r.width(), band)
                          : side == 1 ? QRect(r.right() - band + 1, r.top(), band, r.height())
                          : side == 2 ? QRect(r.left(), r.bottom() - band + 1, r.width(), band)
                                      : QRect(r.left(), r.top(), band, r.height());
            p.fillRect(strip, QColor(s.colour));
            p.setPen(kBlack);
            p.setBrush(Qt::NoBrush);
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
        p.setRenderHint(QPainter::Antialiasing, true);
        QPointF c = QRectF(r).center();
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
    for (int i = 0; i < 9; ++i) {
        // Bottom row runs right to left from GO (bottom right).
        const int x1 = cuts(cl, cr, 9 - i - 1), x2 = cuts(cl, cr, 9 - i);
        drawSpace(QRect(QPoint(x1, cb), QPoint(x2, bb)), 0, bottom[i]);
        // Left column runs bottom to top.
        const int y1 = cuts(ct, cb, 9 - i - 1), y2 = cuts(ct, cb, 9 - i);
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
        arrow << QPointF(r.left() + 6, y) << QPointF(r.left() + 16, y - 6)
              << QPointF(r.left() + 16, y - 2.5) << QPointF(r.right() - 6, y - 2.5)
              << QPointF(r.right() - 6, y + 2.5) << QPointF(r.left() + 16, y + 2.5)
              << QPointF(r.left() + 16, y + 6);
        p.drawPolygon(arrow);
    }
    {  // Jail, bottom left: an orange cell with bars.
        const QRectF r(QPointF(bl, cb), QPointF(cl, bb));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 140, 0));
        const QRectF cell(r.left() + 14, r.top(), r.width() - 14, r.height() - 14);
        p.drawRect(cell);
        p.setPen(QPen(kBlack, 1.5));
        for (int i = 1; i < 5; ++i) {
            const double x = cell.left() + i * cell.width() / 5;
            p.drawLine(QPointF(x, cell.top() + 4), QPointF(x, cell.bottom() - 3));
        }
        p.setPen(QPen(kBlack, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell);
    }
    {  // Free parking, top left: a red P in a circle.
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
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    // (An outlined QRect covers width + 1 pixels, so these put the lines on bl..br, cl..cr.)
    p.drawRect(QRect(bl, bt, br - bl, bb - bt));
    p.drawRect(QRect(cl, ct, cr - cl, cb - ct));
    for (int i = 0; i <= 9; ++i) {
        const int x = cuts(cl, cr, i), y = cuts(ct, cb, i);
        p.drawLine(x, bt, x, ct);
        p.drawLine(x, cb, x, bb);
        p.drawLine(bl, y, cl, y);
        p.drawLine(cr, y, br, y);
    }
    p.end();
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), ring.rgb(), navy, blue});
}

}  // namespace

QList<Drawer> boardPictures() { return {{QStringLiteral("board"), drawBoard}}; }

}  // namespace assetgen
