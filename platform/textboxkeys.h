#pragma once

// Makes every text box of the program ignore a key pressed with Alt that no access key took, as
// text boxes on the classic desktop do: with no menu caption or button to take Alt+F, nothing
// happens, and no "f" is typed. Access keys take their chords before a text box sees them, so they
// work as before. A key pressed with Ctrl and Alt both held still types: that is how Windows
// reports a character typed with AltGr (X11 reports it without Alt). Call once, after the
// application exists.
void installTextBoxKeys();
