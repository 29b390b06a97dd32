// What the picture painters share: the common colours, a blank image, the suit symbols, fitted
// text and the blank white card.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "rules/cards.h"

namespace assetgen {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(214, 0, 0);
inline const QColor kCorner(192, 192, 192);  // light grey beyond a card's rounded corners
inline const QColor kGold(240, 192, 0);
inline constexpr double kPi = 3.14159265358979323846;

// An image of the given size filled with one colour, ready to paint on.
QImage newImage(int w, int h, const QColor& fill);

// Red for hearts and diamonds, black for clubs and spades.
QColor suitColour(Suit s);

// Fills a suit symbol of the given height centred at c, turned upside down if asked.
void drawSuit(QPainter& p, Suit s, QPointF c, double height, bool flipped = false);

// A text drawn as a path, scaled so its ink is exactly `height` tall and at most `maxWidth`
// wide, with its ink's top-centre at `topCentre`.
void drawFittedText(QPainter& p, const QString& text, const QFont& font, QPointF topCentre,
                    double height, double maxWidth, const QColor& colour);

// The bold face of the ranks in the card corners.
QFont indexFont();

// The white card with its black edge, light grey beyond the rounded corners.
void drawBlankCard(QPainter& p, int w, int h, double radius = 6);

}  // namespace assetgen
