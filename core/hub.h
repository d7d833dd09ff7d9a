// The main window as the places of the town see it: the status panel they report to, the sea
// door and the day clock. The main window provides it; no place touches its labels itself.
#pragma once

#include <QString>

class MainHub {
public:
    // Both money fields (the purse at the top and the moneylender's line) from Game.Money.
    virtual void ShowMoney() = 0;
    // The moneylender's three lines: money, debt and deposit.
    virtual void ShowAccounts() = 0;
    virtual void ShowRating() = 0;
    // The job and status words of Game.JobId and Game.StatusId.
    virtual void ShowJob() = 0;
    // Turns Mood into its word; at zero or below the character dies and the program ends.
    virtual void Nastroi() = 0;

    // A ship just bought: her word, the caption of her hull line, sails (struck through for a
    // unique ship, which has none) and hull.
    virtual void ShowShip(const QString &hullCaption) = 0;
    // The ship sold: every line of the ship "нет".
    virtual void ShowNoShip() = 0;
    virtual void ShowSails() = 0;
    virtual void ShowHull() = 0;
    // The crew as a number, or "нет" for a new ship without a soul aboard.
    virtual void ShowCrew() = 0;
    virtual void ShowNoCrew() = 0;
    // The door to the sea.
    virtual void SetSeaOpen(bool open) = 0;

    virtual void ShowPlayerName() = 0;

    // The day clock: paused and started again by windows that stop time, its length chosen
    // in the options.
    virtual void SetClockRunning(bool running) = 0;
    virtual int ClockInterval() const = 0;
    virtual void SetSpeed(int interval) = 0;

    // Closes the main window, which ends the program.
    virtual void CloseMainWindow() = 0;

protected:
    ~MainHub() = default;
};

// The main window; set while it exists.
MainHub &Hub();
void SetHub(MainHub *hub);
