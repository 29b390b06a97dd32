#pragma once

// The windows name the fonts of their layouts ("MS Sans Serif", "Comic Sans MS", "Arial" and a
// script face). Where the system lacks one, this maps the name to the installed stand-in.
void installFontSubstitutes();

// The family of the calligraphic script face.
inline const char* scriptFontFamily() { return "Dancing Script"; }
