// The ship catalogue: what every ship type means and the figures the shipyard attaches to it.
// Type 0 is no ship, 1..9 the ordinary ships with sails and hull, 10..17 the unique ships with
// a hull only. Any other number, as a saved file may hold, is no ship either.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

struct ShipInfo {
    QString name;      // the ship word in Russian, as the catalogue names her; empty for no ship
    qint32 price;      // what the shipyard asks for her
    qint32 salePrice;  // what the shipyard pays for her, whatever her condition
    qint32 crewLimit;  // most sailors she carries
    qint32 repairRate; // piastres for each percentage point of sails or hull
};

constexpr qint32 FirstOrdinaryShip = 1;
constexpr qint32 LastOrdinaryShip = 9;
constexpr qint32 FirstUniqueShip = 10;
constexpr qint32 LastUniqueShip = 17;

// The row of a type; a type outside 1..17 gets the row of no ship, with every figure 0.
const ShipInfo &Ship(qint32 type);

inline bool IsOrdinaryShip(qint32 type) {
    return type >= FirstOrdinaryShip && type <= LastOrdinaryShip;
}
inline bool IsUniqueShip(qint32 type) {
    return type >= FirstUniqueShip && type <= LastUniqueShip;
}

// The main window's and the shipyard's ship word, in the language being played: "Отсутсвует"
// without a ship (at a new game and after loading), the ship's name for 1..9, "Уникальный" for
// 10..17.
QString ShipWord(qint32 type);

// The three words of having no ship, each where the game uses it.
inline QString NoShipWord() {
    return QCoreApplication::translate("Ships", "Отсутсвует");
} // new game, loading
inline QString SoldShipWord() {
    return QCoreApplication::translate("Ships", "Отсутствует");
} // shipyard after a sale
inline QString NoneWord() {
    return QCoreApplication::translate("Ships", "нет");
} // status panel after a sale
