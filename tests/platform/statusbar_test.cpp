#include "platform/statusbar.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/scriptedservices.h"

namespace {

// Each panel is sunken: shadow along its whole top and left edges, light along its whole bottom
// and right edges, and its text kept off the bevel by a few pixels of the panel's face.
TEST(StatusBar, EveryPanelIsSunkenWithItsTextPaddedInsideTheBevel) {
    ScriptedServicesScope services;
    QWidget window;
    window.resize(632, 434);
    StatusBar bar(&window, "bar", 270, QStringLiteral("Status"));
    window.show();
    const QImage image = bar.grab().toImage();

    // The pixels of a line that are not of the expected colour.
    const auto offColour = [&](QPoint from, QPoint step, int count, QRgb colour) {
        int off = 0;
        for (QPoint p = from; count-- > 0; p += step) off += image.pixel(p) != colour;
        return off;
    };
    for (int i = 0; i < 3; ++i) {
        const QLabel* panel = bar.panel(i);
        ASSERT_FALSE(panel->text().isEmpty());
        const QRect r = panel->geometry();
        const QRgb shadow = panel->palette().color(QPalette::Dark).rgb();
        const QRgb light = panel->palette().color(QPalette::Light).rgb();
        const QRgb face = panel->palette().color(panel->backgroundRole()).rgb();
        const QPoint right(1, 0), down(0, 1);
        const int w = r.width(), h = r.height();
        EXPECT_EQ(offColour(r.topLeft(), right, w - 1, shadow), 0) << "top of panel " << i;
        EXPECT_EQ(offColour(r.topLeft(), down, h - 1, shadow), 0) << "left of panel " << i;
        EXPECT_EQ(offColour(r.bottomRight(), -right, w - 1, light), 0) << "bottom of panel " << i;
        EXPECT_EQ(offColour(r.bottomRight(), -down, h - 1, light), 0) << "right of panel " << i;
        // Inside the bevel, the first and last columns show only the face: no text touches them.
        for (int pad = 1; pad <= 3; ++pad) {
            EXPECT_EQ(offColour(r.topLeft() + QPoint(pad, 1), down, h - 2, face), 0)
                << "panel " << i << ", column " << pad;
            EXPECT_EQ(offColour(r.topRight() + QPoint(-pad, 1), down, h - 2, face), 0)
                << "panel " << i << ", column " << pad << " from the right";
        }
    }
}

}  // namespace
