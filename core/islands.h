// The eight islands of the sea, numbered in the order of the sea window's buttons. The cargo
// offer names its destination by these same words.
#pragma once

#include <QString>
#include <QtGlobal>

constexpr int IslandCount = 8;

inline bool IsIsland(qint32 number) {
    return number >= 0 && number < IslandCount;
}

// The island's name as the game keeps it (in the cargo contract and the saved game), "о. Ямайка"
// for island 0; empty for any other number.
QString IslandName(qint32 number);

// The island's name as its button and the cargo offer show it, in the language being played.
QString ShownIslandName(qint32 number);
