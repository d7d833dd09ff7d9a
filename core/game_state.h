// The whole game: one flat set of variables every window reads and writes directly.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

struct GameState {
    // Player
    QString PlayerName;
    qint32 Money = 0;
    qint32 Rating = 0;
    qint32 JobId = 0;
    qint32 StatusId = 0;
    qint32 Salary = 0;
    qint32 Mood = 0;

    // Calendar: twelve months of thirty days
    qint32 Day = 0;
    qint32 Month = 0;
    qint32 Year = 0;

    // Moneylender
    qint32 Debt = 0;
    qint32 Deposit = 0;
    qint32 DebtDays = 0;
    qint32 DepositDays = 0;

    // Ship
    qint32 ShipType = 0;
    qint32 Sails = 0;
    qint32 Hull = 0;
    qint32 Crew = 0;

    // Jobs and shop
    std::array<bool, 5> JobTaken{};
    qint32 ItemLevel = 0;
    qint32 ShopChoice = 0;

    // Cargo contract
    bool CargoTaken = false;
    QString CargoIsland;
    qint32 CargoIslandIndex = 0;
    qint32 CargoReward = 0;

    // Gang and market
    bool GangExists = false;
    qint32 GangSize = 0;
    QString GangName;
    qint32 GangLimit = 0;
    qint32 MarketVisits = 0;
    qint32 ColdWeaponId = 0;
    qint32 FirearmId = 0;
    QString ColdWeaponName;
    QString FirearmName;

    // Game control
    std::array<bool, 3> StreetEventDone{};
    bool VictoryShown = false;
    QString ConfirmQuestion;
    QString SaveFileName;
};

extern GameState Game;

// Words of the status panel, by job number 0..5, in Russian as a saved game keeps them; a
// window shows them through ShownWord("Words", ...).
QString JobWord(int jobId);
QString StatusWord(int statusId);
qint32 SalaryForJob(int jobId);

// The mood word for 1..30; empty outside that range (0 is death, not a word of this table).
QString MoodWord(qint32 mood);
