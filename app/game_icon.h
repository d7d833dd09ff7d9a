// The ship icon of every window, decoded only when the desktop first asks for a picture of it
// (never on a platform that shows no icons), not at start.
#pragma once

#include <QIcon>

QIcon GameIcon();
