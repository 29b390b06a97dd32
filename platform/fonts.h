#pragma once

#include <QFont>
#include <QString>

// The windows name the fonts of their layouts ("MS Sans Serif", "Comic Sans MS", "Arial" and a
// script face). Where the system lacks one, this maps the name to the installed stand-in. Every
// pop-up menu, those the toolkit makes by itself included, gets the menu font, and everything
// else that sets no font of its own (the message and input boxes) the system font.
void installFontSubstitutes();

// The family of the calligraphic script face.
inline const char* scriptFontFamily() { return "Dancing Script"; }

// How a face's stand-in is drawn so that its text takes the room the layouts gave the face: its
// point size is multiplied by sizeFactor and its width set to stretch (percent).
struct StandInScale {
    double sizeFactor = 1.0;
    int stretch = 100;
};
StandInScale standInScale(const QString& family);

// A font by family name, size in points (fractions allowed) and weight. A stand-in face is
// scaled to take the room the named face took (see standInScale).
QFont namedFont(const QString& family, double points, bool bold = false, bool underline = false);
// The system font of the old platform's dialogs and boxes: MS Sans Serif at 8 points.
QFont systemFont();
// The font of the menu bar and of every drop-down menu.
QFont menuFont();
