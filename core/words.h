// The game's words in the language being played. Russian is the game's own language: the words
// a saved game keeps (the player's and the gang's default names, islands, weapons, job and
// status words) stay Russian in the game's values and in the file, and are translated only
// where a window shows them.
#pragma once

#include <QString>

// A stored word as the player sees it: its translation when it is one of the game's own words
// of that context ("Islands", "Weapons", "Names", "Words"), the word itself otherwise (a name
// the player typed, a word from an older file).
QString ShownWord(const char *context, const QString &stored);

// The default names, stored in Russian whatever the language.
QString AnonymousPlayer();
QString AnonymousGang();
