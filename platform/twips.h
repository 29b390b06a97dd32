#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window layouts are written in twips (1/1440 inch). At 96 dots per inch a pixel is 15 twips;
// this is the one place where twips become pixels.
constexpr int kTwipsPerPixel = 15;

constexpr int tw(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
inline QSize twSize(int width, int height) { return QSize(tw(width), tw(height)); }
inline QPoint twPoint(int left, int top) { return QPoint(tw(left), tw(top)); }
