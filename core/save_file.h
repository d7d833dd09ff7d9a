// Saved games: the 32 lines of a .tri file, written and read as Windows-1251 bytes.
#pragma once

#include "core/game_state.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Everything a saved game keeps, in the order of its lines.
struct SaveRecord {
    QString PlayerName;
    qint32 Money = 0;
    qint32 Mood = 0;
    qint32 JobId = 0;
    qint32 StatusId = 0;
    qint32 Rating = 0;
    qint32 ItemLevel = 0;
    qint32 Salary = 0;
    qint32 ShipType = 0;
    qint32 Sails = 0;
    qint32 Hull = 0;
    qint32 Crew = 0;
    qint32 CargoReward = 0;
    qint32 CargoIslandIndex = 0;
    QString CargoIsland;
    // A flag word the game does not know leaves the flag as it was: no value here.
    std::optional<bool> CargoTaken;
    qint32 Debt = 0;
    qint32 Deposit = 0;
    qint32 GangSize = 0;
    qint32 ColdWeaponId = 0;
    qint32 FirearmId = 0;
    QString GangName;
    QString ColdWeaponName;
    QString FirearmName;
    qint32 MarketVisits = 0;
    std::optional<bool> GangExists;
    qint32 Day = 0;
    qint32 Month = 0;
    qint32 Year = 0;
    // The day clock's interval in milliseconds.
    qint32 ClockInterval = 0;
    // The job and status words exactly as the status panel shows them.
    QString JobWord;
    QString StatusWord;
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
