// What the program settles with the desktop before its first window: the display platform and
// the font substitutes for the Windows font names the windows ask for.
#pragma once

// Chooses X11 (xcb) when started under Wayland and the user chose no platform: owner-relative
// placement, docking, window masks and our own title bars need it. Call before QApplication.
void chooseDisplayPlatform();

// Maps "Consolas", "Courier New", "Arial" and "Arial Narrow" to the Debian fonts we install.
void installFontSubstitutes();
