/*
 * Reduces pictures to 8-bit indexed images. buildPalette counts every pixel value and puts the key
 * colours first. It then fills the remaining slots by median cut over the other colours, and Qt's
 * conversion maps each pixel to its nearest palette entry without dithering. toSixteen skips
 * palette building and uses the fixed sixteen-colour table. Box holds (colour, pixel count) pairs
 * and gives the per-channel spread, total count and weighted mean that the cut needs.
 */
#include "assets/generator/colourreduction.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Box {
    std::vector<std::pair<QRgb, int>> colours;
    // Range of one channel (0 red, 1 green, 2 blue) over the box's colours, ignoring counts; reds
    // 10 and 200 give 190.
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
    long weight() const {
        long w = 0;
        for (const auto& c : colours) w += c.second;
        return w;
    }
    // Each colour is weighted by its pixel count and the result rounded; 3 pixels of red 100 and 1
    // of red 0 give 300/4 = 75.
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
    // Keyed by the whole ARGB value, so one RGB at two alphas counts as two colours; the image
    // must be 32-bit for the scan-line cast.
    QHash<QRgb, int> histogram;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) histogram[line[x]] += 1;
    }
    QList<QRgb> palette = keys;
    Box all;
    for (auto it = histogram.constBegin(); it != histogram.constEnd(); ++it) {
        // Keys stay out of the boxes so no average can pull them off their exact value.
        if (!keys.contains(it.key())) all.colours.emplace_back(it.key(), it.value());
    }
    // Sorting fixes the order regardless of QHash iteration, so the same picture always yields the
    // same palette.
    std::sort(all.colours.begin(), all.colours.end());
    const int room = maxColours - int(palette.size());
    // When the keys fill maxColours or more, the palette is the keys alone.
    if (room <= 0) return palette;
    // Few enough colours are taken exactly, with no averaging.
    if (int(all.colours.size()) <= room) {
        for (const auto& c : all.colours) palette << c.first;
        return palette;
    }
    std::vector<Box> boxes{all};
    // Stops at room boxes, or earlier when no box has two colours left to split.
    while (int(boxes.size()) < room) {
        // Split the box with the largest weighted spread.
        int best = -1;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2) continue;
            const int s = std::max({boxes[i].spread(0), boxes[i].spread(1), boxes[i].spread(2)});
            // A spread of 100 over 400 pixels scores 2000 and beats a spread of 200 over 64
            // pixels, which scores 1600.
            const double score = s * std::sqrt(double(boxes[i].weight()));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0) break;
        Box box = boxes[best];
        const int s0 = box.spread(0), s1 = box.spread(1), s2 = box.spread(2);
        // On equal spreads red wins over green, and green over blue.
        const int ch = (s0 >= s1 && s0 >= s2) ? 0 : (s1 >= s2 ? 1 : 2);
        auto val = [ch](QRgb c) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
        std::sort(box.colours.begin(), box.colours.end(), [&](const auto& a, const auto& b) {
            // Ties on the channel fall back to the whole value so the split stays deterministic.
            return val(a.first) != val(b.first) ? val(a.first) < val(b.first) : a.first < b.first;
        });
        const long half = box.weight() / 2;
        long acc = 0;
        size_t cut = 1;
        // The cut falls at the first colour where the running count reaches half. Because it stays
        // between 1 and size-1, both halves are non-empty. Counts 5,1,1,1 (half 4) reach 5 at the
        // first colour, so cut is 1.
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            acc += box.colours[i].second;
            cut = i + 1;
            if (acc >= half) break;
        }
        Box a, b;
        a.colours.assign(box.colours.begin(), box.colours.begin() + long(cut));
        b.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        boxes[best] = a;
        boxes.push_back(b);
    }
    // Box means follow the keys, so key indices come first in the table.
    for (const Box& b : boxes) palette << b.average();
    return palette;
}

}  // namespace

QImage toIndexed(const QImage& src, const QList<QRgb>& keys, int maxColours) {
    // ARGB32 lets buildPalette read each scan line as QRgb values.
    const QImage rgb = src.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = buildPalette(rgb, keys, maxColours);
    return rgb.convertToFormat(QImage::Format_Indexed8, palette,
                               Qt::ThresholdDither | Qt::AvoidDither);
}

// The sixteen colours of the classic 16-colour icon palette.
QList<QRgb> sixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Goes through ARGB32 first so any source format maps onto the sixteen colours the same way.
QImage toSixteen(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                         Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace assetgen
