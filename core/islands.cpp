#include "core/islands.h"

namespace {
const char *const names[IslandCount] = {
    "о. Ямайка",     "о. Гватемала", "о. Святого Роджера", "о. Акулий Клык",
    "о. Черноблево", "о. Куба",      "о. Ван дер Шмольда", "о. Святой Виктории",
};
} // namespace

QString IslandName(qint32 number) {
    if (!IsIsland(number))
        return QString();
    return QString::fromUtf8(names[number]);
}
