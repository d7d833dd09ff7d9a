// The game drawn at a scale that fits the page (desktop/os/web/fit.cpp).
#pragma once

#include <QtGlobal>

// CSS pixels for each of the game's pixels: 1 where every window fits at its own size.
qreal PageScale();
// Fits the game to the page now and whenever the page's size changes or a window is shown.
void FitGameToPage();
