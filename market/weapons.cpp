#include "market/weapons.h"

const Weapon Weapons[WeaponCount] = {
    {"Ножик - 20", 20, WeaponKind::Cold, 1, "Ножик"},
    {"Кинжал - 50", 50, WeaponKind::Cold, 2, "Кинжал"},
    {"Ржавая рапира - 70", 70, WeaponKind::Cold, 3, "Ржавая рапира"},
    {"Новая рапира - 120", 120, WeaponKind::Cold, 4, "Новая рапира"},
    {"Тяжёлый меч - 170", 170, WeaponKind::Cold, 5, "Тяжёлый меч"},
    {"* Меч Ричарда * - 250", 250, WeaponKind::Cold, 6, "Меч Ричарда"},
    {"Старый мушкет - 30", 30, WeaponKind::Firearm, 1, "Старый мушкет"},
    {"Обычный мушкет - 50", 50, WeaponKind::Firearm, 2, "Обычный мушкет"},
    {"Длинноствольный - 100", 100, WeaponKind::Firearm, 3, "Длинноствольный мушкет"},
    {"Двустволка - 150", 150, WeaponKind::Firearm, 4, "Двустволка"},
    {"Пиратский мушкет - 250", 250, WeaponKind::Firearm, 5, "Пиратский мушкет"},
    {"* АК - 47 * - 500", 500, WeaponKind::Firearm, 6, "АК - 47"},
};

std::optional<qint32> GangLimitForJob(qint32 jobId) {
    switch (jobId) {
    case 0:
        return 0; // "Безработный"
    case 1:
        return 2; // "Грузчик"
    case 2:
        return 3; // "Рыбак"
    case 3:
        return 4; // "Вышибала"
    case 4:
        return 5; // "Посыльный"
    case 5:
        return 7; // "Купец" leads the whole seven
    default:
        return std::nullopt;
    }
}

QString RecruitName(int member) {
    static const char *const names[RosterSize] = {
        "Робин Худ",        "Одноглазый Джо", "Сэм Скотсон",  "Гейлорд Факер",
        "Пьяный бомж Вася", "Гаррик Бобсон",  "Хэнк Трюмсон",
    };
    if (member < 1 || member > RosterSize)
        return QString();
    return QString::fromUtf8(names[member - 1]);
}

QString EmptySlotText() {
    return QStringLiteral("Место для бандита");
}
