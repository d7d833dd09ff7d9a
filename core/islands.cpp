/*
 * Looks up an island's Russian name by its number, then hands that name, not the number, to
 * ShownWord to get the player's wording.
 */
#include "core/islands.h"
#include "core/words.h"

#include <QCoreApplication>

namespace {
// The index is the island number. The macro only marks a word for translation, so the entries stay
// Russian.
const char *const names[IslandCount] = {
    QT_TRANSLATE_NOOP("Islands", "о. Ямайка"),
    QT_TRANSLATE_NOOP("Islands", "о. Гватемала"),
    QT_TRANSLATE_NOOP("Islands", "о. Святого Роджера"),
    QT_TRANSLATE_NOOP("Islands", "о. Акулий Клык"),
    QT_TRANSLATE_NOOP("Islands", "о. Черноблево"),
    QT_TRANSLATE_NOOP("Islands", "о. Куба"),
    QT_TRANSLATE_NOOP("Islands", "о. Ван дер Шмольда"),
    QT_TRANSLATE_NOOP("Islands", "о. Святой Виктории"),
};
} // namespace

QString IslandName(qint32 number) {
    if (!IsIsland(number))
        return QString();
    return QString::fromUtf8(names[number]);
}

QString ShownIslandName(qint32 number) {
    return ShownWord("Islands", IslandName(number));
}
