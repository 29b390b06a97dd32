// The small pictures: the About dialog's ace and note page, the program icons, the dice and the
// solid colour bars of the board-game demo.
#include <QPainter>
#include <vector>

#include "assets/generator/colourreduction.h"
#include "assets/generator/drawers.h"
#include "assets/generator/drawing.h"

namespace assetgen {

namespace {

// The small ace of spades of the About dialog.
QImage drawAboutAce(int w, int h) {
    QImage img = newImage(w, h, kCorner);
    QPainter p(&img);
    drawBlankCard(p, w, h, 4);
    drawFittedText(p, QStringLiteral("A"), indexFont(), QPointF(5.5, 3), 7, 7, kBlack);
    drawSuit(p, Suit::Spades, QPointF(5.5, 14), 5.5);
    drawSuit(p, Suit::Spades, QPointF(w / 2.0 + 1, h / 2.0 + 2), 18);
    p.end();
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb(), kCorner.rgb()});
}

QImage drawIcon(int size) {
    QImage img = newImage(size, size, QColor(0, 0, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double s = size;
    // A darker frame around the navy ground.
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size - 1, size - 1);
    const double m = size == 16 ? 1.5 : 3;
    QPolygonF diamond;
    diamond << QPointF(s / 2, m) << QPointF(s - m - s * 0.1, s / 2) << QPointF(s / 2, s - m)
            << QPointF(m + s * 0.1, s / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(diamond);
    // Shade on the lower right half, a highlight on the upper left edge.
    QPolygonF shade;
    shade << QPointF(s / 2, s / 2) << QPointF(s - m - s * 0.1, s / 2) << QPointF(s / 2, s - m);
    p.setBrush(QColor(128, 0, 0));
    p.drawPolygon(shade);
    if (size >= 32) {
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(m + s * 0.1 + 3, s / 2 - 1), QPointF(s / 2, m + 3));
    }
    p.end();
    return toSixteen(img);
}

QImage drawNotePage(int w, int h) {
    QImage img = newImage(w, h, QColor(0, 0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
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
    for (int y = top + 6; y <= bottom - 4; y += 3) {
        const int end = y < top + fold + 2 ? right - fold - 2 : right - 3;
        p.drawLine(left + 3, y, (y / 3) % 3 == 0 ? end - 5 : end, y);
    }
    p.end();
    QList<QRgb> table = sixteenColours();
    table[13] = qRgba(0, 0, 0, 0);  // magenta gives way to the transparent ground
    return img.convertToFormat(QImage::Format_Indexed8, table,
                               Qt::ThresholdDither | Qt::AvoidDither);
}

// A die face is white and black only: drawn smooth, then every pixel is taken to the nearer of
// the two, so the two-pixel outline and the pips are solid black with no grey edge.
QImage drawDie(int w, int h, int k) {
    QImage img = newImage(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, 2));
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    const double cx = w / 2.0, cy = h / 2.0, dx = 11.5, dy = 11;
    std::vector<QPointF> pips;
    if (k % 2 == 1) pips.emplace_back(cx, cy);
    if (k >= 2) pips.emplace_back(cx - dx, cy - dy), pips.emplace_back(cx + dx, cy + dy);
    if (k >= 4) pips.emplace_back(cx + dx, cy - dy), pips.emplace_back(cx - dx, cy + dy);
    if (k == 6) pips.emplace_back(cx - dx, cy), pips.emplace_back(cx + dx, cy);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (const QPointF& c : pips) p.drawEllipse(c, 4.2, 4.2);
    p.end();
    return toIndexed(img, {kWhite.rgb(), kBlack.rgb()}, 2);
}

QImage drawSolid(int w, int h, QRgb colour) {
    QImage img = newImage(w, h, QColor(colour));
    return toIndexed(img, {colour});
}

}  // namespace

QList<Drawer> smallPictures() {
    QList<Drawer> pictures = {
        {QStringLiteral("aboutace"), drawAboutAce},
        {QStringLiteral("notepage"), drawNotePage},
        {QStringLiteral("icon32"), [](int size, int) { return drawIcon(size); }},
        {QStringLiteral("icon16"), [](int size, int) { return drawIcon(size); }},
        {QStringLiteral("navybar"), [](int w, int h) { return drawSolid(w, h, qRgb(0, 0, 128)); }},
        {QStringLiteral("bluebar"),
         [](int w, int h) { return drawSolid(w, h, qRgb(0, 128, 255)); }},
    };
    for (int k = 1; k <= 6; ++k) {
        pictures.append(
            {QStringLiteral("die%1").arg(k), [k](int w, int h) { return drawDie(w, h, k); }});
    }
    return pictures;
}

}  // namespace assetgen
