// Ways to sea as a player takes them: "Море" on the main window, an island button, and the
// voyage clock ticking with scripted weather.
#pragma once

#include "app/main_window.h"
#include "core/game_state.h"
#include "sea/sea_voyage.h"
#include "tests/support/harness.h"

#include <QPushButton>
#include <functional>

// A calm draw: nothing happens on that tick.
constexpr int Calm = 20;

// Puts the player aboard a ship with a crew and opens "Море" to match.
inline void Board(qint32 shipType, qint32 sails, qint32 hull, qint32 crew = 50) {
    Game.ShipType = shipType;
    Game.Sails = sails;
    Game.Hull = hull;
    Game.Crew = crew;
    Form1->ApplySeaRule();
}

// Opens the sea through "Море", runs what the captain does there and leaves by the button at
// the bottom. False if the window did not open or could not be left.
inline bool AtSea(const std::function<void(TForm19 *)> &action) {
    return expectModal<TForm19>([] { Form1->Button7->click(); },
                                [&](TForm19 *sea) {
                                    action(sea);
                                    sea->Button9->click();
                                });
}

// Runs ticks of the voyage clock; each tick's weather is the next of draws, calm after them.
inline void Ticks(TForm19 *sea, int count, std::initializer_list<int> draws = {}) {
    harness().scriptRandom(draws);
    for (int tick = static_cast<int>(draws.size()); tick < count; ++tick)
        harness().randomScript << Calm;
    for (int tick = 0; tick < count; ++tick)
        sea->Timer1Timer();
}

// Sails from island button to arrival, thirty ticks, the first ones with the given weather.
inline void Voyage(TForm19 *sea, QPushButton *island, std::initializer_list<int> draws = {}) {
    island->click();
    Ticks(sea, VoyageTicks, draws);
}

// The eight island buttons in order.
inline QList<QPushButton *> IslandButtons(TForm19 *sea) {
    return {sea->Button1, sea->Button2, sea->Button3, sea->Button4,
            sea->Button5, sea->Button6, sea->Button7, sea->Button8};
}

// Which buttons are enabled, islands then the way out: "111111111" in port.
inline QString ButtonStates(TForm19 *sea) {
    QList<QPushButton *> buttons = IslandButtons(sea);
    buttons << sea->Button9;
    QString word;
    for (QPushButton *button : buttons)
        word += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return word;
}
