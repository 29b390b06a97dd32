// Colour reduction: every picture is stored as an 8-bit indexed image, the icons in the classic
// sixteen colours.
#pragma once

#include <QImage>
#include <QList>

namespace assetgen {

// Reduces a picture to at most maxColours colours by median cut. The key colours are kept
// exactly and take their place in the palette first; every pixel takes its nearest palette
// colour, without dithering, so a key colour drawn solid stays exact. With no room beyond the
// keys, every pixel is taken to the nearest key.
QImage toIndexed(const QImage& src, const QList<QRgb>& keys, int maxColours = 256);

// The sixteen colours of the classic 16-colour icon palette.
QList<QRgb> sixteenColours();

// The picture in those sixteen colours, each pixel taking the nearest.
QImage toSixteen(const QImage& img);

}  // namespace assetgen
