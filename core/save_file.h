// Saved games: the 32 lines of a .tri file, written and read as Windows-1251 bytes.
#pragma once

#include "core/game_state.h"

#include <QByteArray>
#include <QString>
#include <bitset>
#include <optional>

// Everything a saved game keeps. The file's lines are listed once, in save_file.cpp, each with
// its kind and the field it lives in: most in the game's own values, three in the main window.
struct SaveRecord {
    // The game values the file keeps; the values it does not keep stay as a fresh game has them.
    GameState Values;
    // The day clock's interval in milliseconds.
    qint32 ClockInterval = 0;
    // The job and status words exactly as the status panel shows them.
    QString JobWord;
    QString StatusWord;
    // Lines whose flag word the game does not know: those flags of the game stay as they were.
    std::bitset<32> UnknownFlagWords;
};

// The lines of a save file, every one ending in CR LF.
QByteArray EncodeSave(const SaveRecord &record);

// Reads a whole save file. A file that cannot be a save (an integer line that is not a 32-bit
// number, or missing) gives nothing, and badInteger then holds that line's text. Lines past the
// 32nd are ignored; missing text lines read as empty.
std::optional<SaveRecord> DecodeSave(const QByteArray &bytes, QString *badInteger = nullptr);

// The stored values of the game; the clock and the two words come from the main window.
SaveRecord RecordFromGame(const GameState &game);
// Puts the stored values into the game; the flags only where the file knew the word.
void PutRecordIntoGame(const SaveRecord &record, GameState &game);

// The extension a saved game gets unless its own name (not a folder on the way) has ".tri".
QString WithSaveExtension(const QString &path);
