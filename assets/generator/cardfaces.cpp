// The 52 card faces: a white card with rank and suit in two corners, pips for 2 to 10, a large
// suit for an ace and a two-headed figure for each court card.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/generator/colourreduction.h"
#include "assets/generator/drawers.h"
#include "assets/generator/drawing.h"
#include "assets/pictures.h"

namespace assetgen {

namespace {

const QColor kFlesh(250, 214, 170);

QString rankText(int rank) {
    switch (rank) {
        case Ace:
            return QStringLiteral("A");
        case Jack:
            return QStringLiteral("J");
        case Queen:
            return QStringLiteral("Q");
        case King:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

// Rank and suit in the top-left corner, and the same turned round in the bottom-right.
void drawIndex(QPainter& p, int w, int h, int rank, Suit s) {
    const QColor colour = suitColour(s);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(w, h);
            p.rotate(180);
        }
        const double cx = 8.5;
        drawFittedText(p, rankText(rank), indexFont(), QPointF(cx, 4), 10, rank == 10 ? 12 : 9,
                       colour);
        drawSuit(p, s, QPointF(cx, 20.5), 8.5);
        p.restore();
    }
}

// Pip places for 2 to 10, as (column 0..2, row 0..1) in the pip field.
std::vector<QPointF> pipLayout(int rank) {
    std::vector<QPointF> pips;
    auto add = [&](double c, double r) { pips.emplace_back(c, r); };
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
        default:
            break;
    }
    return pips;
}

void drawPips(QPainter& p, int w, int h, int rank, Suit s) {
    const double pip = (s == Suit::Diamonds) ? 14 : 13;
    const double left = w * 0.5 - 16.5, right = w * 0.5 + 16.5;
    const double top = 19.5, bottom = h - 19.5;
    for (const QPointF& c : pipLayout(rank)) {
        const double x = left + (right - left) * c.x() / 2.0;
        const double y = top + (bottom - top) * c.y();
        drawSuit(p, s, QPointF(x, y), pip, c.y() > 0.5);
    }
}

void drawAce(QPainter& p, int w, int h, Suit s) {
    const QPointF c(w / 2.0, h / 2.0);
    if (s == Suit::Spades) {
        // The ace of spades carries a larger, ringed spade.
        drawSuit(p, s, c, 40);
        p.save();
        p.setPen(QPen(kWhite, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(0, -2), 6, 6);
        p.restore();
    } else {
        drawSuit(p, s, c, s == Suit::Diamonds ? 36 : 32);
    }
}

// One half of a court figure: a bust seen from the front, in a 100 x 80 design box whose
// bottom edge is the card's middle, for a Jack, Queen or King.
void drawBust(QPainter& p, int rank, Suit s) {
    const QColor main = suitColour(s);
    const QColor second = (main == kRed) ? QColor(0, 40, 170) : kRed;  // a second robe colour
    const QPen outline(kBlack, 1.6);
    p.setPen(outline);

    // What each figure holds, behind the shoulders: the king a sword, the queen a flower, the
    // jack a halberd. Mirrored in the other half, they run the card's height.
    if (rank == King) {
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(82, 8, 5, 72));
        p.setBrush(kGold);
        p.drawRect(QRectF(76, 62, 17, 5));
    } else if (rank == Queen) {
        p.setPen(QPen(QColor(0, 120, 0), 2.5));
        p.drawLine(QPointF(16, 80), QPointF(16, 50));
        p.setPen(outline);
        p.setBrush(second);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            p.drawEllipse(QPointF(16 + 6 * std::cos(a), 45 + 6 * std::sin(a)), 4.5, 4.5);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(16, 45), 3.5, 3.5);
    } else {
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
    robe.moveTo(12, 81);
    robe.cubicTo(12, 64, 20, 55, 38, 53);
    robe.lineTo(62, 53);
    robe.cubicTo(80, 55, 88, 64, 88, 81);
    robe.closeSubpath();
    p.setBrush(main);
    p.drawPath(robe);
    // The robe's front panel in the second colour, trimmed with gold.
    QPainterPath front;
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
    collar.moveTo(32, 53);
    collar.quadTo(50, 66, 68, 53);
    collar.quadTo(50, 48, 32, 53);
    p.setBrush(rank == Queen ? kWhite : kGold);
    p.drawPath(collar);

    // The queen's long hair behind her face.
    if (rank == Queen) {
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
    p.drawEllipse(QRectF(34, 14, 32, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(43, 30), 2.6, 2.6);
    p.drawEllipse(QPointF(57, 30), 2.6, 2.6);
    p.setPen(QPen(QColor(170, 110, 70), 1.4));
    p.drawLine(QPointF(50, 31), QPointF(50, 37));
    p.setPen(QPen(rank == Queen ? kRed : kBlack, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(45, 43), QPointF(55, 43));
    p.setPen(outline);

    if (rank == King) {
        // King: a grey beard and a tall pointed crown.
        QPainterPath beard;
        beard.moveTo(34, 36);
        beard.cubicTo(36, 56, 46, 60, 50, 60);
        beard.cubicTo(54, 60, 64, 56, 66, 36);
        beard.quadTo(50, 48, 34, 36);
        p.setBrush(QColor(130, 130, 130));
        p.drawPath(beard);
        QPainterPath crown;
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
    } else if (rank == Queen) {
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
    const QRectF frame(w * 0.5 - 25, 14, 50, h - 28);
    p.save();
    p.setClipRect(frame);
    p.fillRect(frame, QColor(255, 248, 220));
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.translate(frame.left(), frame.top());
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
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawLine(QPointF(frame.left(), frame.center().y()),
               QPointF(frame.right(), frame.center().y()));
}

// The card fills the bitmap as far as its boxes show it, so no box cuts off the card's edge, index
// or pips. A bitmap larger than that part is transparent beyond the card: a box that shows more of
// it shows its own back colour there, as it does beside a smaller face.
QImage drawFace(int bitmapWidth, int bitmapHeight, const assets::ShownPart& shown, int rank,
                Suit s) {
    QImage img = newImage(bitmapWidth, bitmapHeight, Qt::transparent);
    const int w = std::min(bitmapWidth, shown.width), h = std::min(bitmapHeight, shown.height);
    QPainter p(&img);
    p.fillRect(0, 0, w, h, kCorner);
    drawBlankCard(p, w, h);
    if (rank == Ace) {
        drawAce(p, w, h, s);
    } else if (rank < Jack) {
        drawPips(p, w, h, rank, s);
    } else {
        drawCourt(p, w, h, rank, s);
    }
    drawIndex(p, w, h, rank, s);
    p.end();
    return toIndexed(img,
                     {kWhite.rgb(), kBlack.rgb(), kRed.rgb(), kCorner.rgb(), qRgba(0, 0, 0, 0)});
}

}  // namespace

QList<Drawer> cardFaces() {
    QList<Drawer> faces;
    for (int n = 1; n <= 52; ++n) {
        const int rank = cardRank(n);
        const Suit s = cardSuit(n);
        const QString name = cardName(n);
        const assets::ShownPart shown = assets::shownPart(name.toStdString());
        faces.append(
            {name, [shown, rank, s](int w, int h) { return drawFace(w, h, shown, rank, s); }});
    }
    return faces;
}

}  // namespace assetgen
