/*
 * Holds one table of ships and answers two questions from it: the figures of a type and the word
 * to show for it. Names are stored in Russian and translated only when ShipWord is called, so the
 * table does not depend on the language being played.
 */
#include "core/ship_catalogue.h"

#include <QCoreApplication>

#include <array>

namespace {
QString Name(const char *word) {
    return QString::fromUtf8(word);
}

// Sale prices follow no single rule: mostly half the price, but not for the schooner, the
// galleon, the bark and the two dearest unique ships.
const std::array<ShipInfo, 18> &Catalogue() {
    // The row's position is the ship type, so rows must not be reordered: row 0 is no ship, 1 to 9
    // the ordinary ships, 10 to 17 the unique ones. The table is built on the first call and kept,
    // so references to its rows stay valid.
    static const std::array<ShipInfo, 18> rows = {{
        {QString(), 0, 0, 0, 0},
        {Name(QT_TRANSLATE_NOOP("Ships", "Шлюп")), 1500, 750, 150, 10},
        {Name(QT_TRANSLATE_NOOP("Ships", "Шхуна")), 3000, 150, 230, 10},
        {Name(QT_TRANSLATE_NOOP("Ships", "Бригантина")), 4000, 2000, 400, 20},
        {Name(QT_TRANSLATE_NOOP("Ships", "Баркентина")), 5000, 2500, 450, 20},
        {Name(QT_TRANSLATE_NOOP("Ships", "Бриг")), 6000, 3000, 550, 20},
        {Name(QT_TRANSLATE_NOOP("Ships", "Каравелла")), 8000, 4000, 700, 40},
        {Name(QT_TRANSLATE_NOOP("Ships", "Галеон")), 12000, 1200, 900, 40},
        {Name(QT_TRANSLATE_NOOP("Ships", "Барк")), 25000, 17500, 1200, 70},
        {Name(QT_TRANSLATE_NOOP("Ships", "Фрегат")), 45000, 22500, 1500, 70},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 80000, 40000, 2000, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 100000, 50000, 2300, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 150000, 75000, 2500, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 150000, 75000, 2900, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 150000, 75000, 3000, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 250000, 175000, 3200, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 250000, 175000, 3500, 400},
        {Name(QT_TRANSLATE_NOOP("Ships", "Уникальный")), 500000, 250000, 4000, 400},
    }};
    return rows;
}
} // namespace

const ShipInfo &Ship(qint32 type) {
    const auto &rows = Catalogue();
    // Checked before the cast below, which would turn a negative type into a huge index. Type 0
    // and type 18 both get row 0.
    if (type < FirstOrdinaryShip || type > LastUniqueShip)
        return rows[0];
    return rows[static_cast<std::size_t>(type)];
}

QString ShipWord(qint32 type) {
    // Row 0 has an empty name, so having no ship needs its own word.
    if (type < FirstOrdinaryShip || type > LastUniqueShip)
        return NoShipWord();
    // The Russian name is itself the lookup key, and "Ships" must match the context given in the
    // table's macros. Without a translation the Russian name comes back.
    return QCoreApplication::translate("Ships", Ship(type).name.toUtf8().constData());
}
