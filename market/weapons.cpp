/*
 * Holds the market's fixed data: the weapons on sale, the gang limit of each job and the recruits'
 * names. Position is the key in both tables, so reordering the rows changes what a button sells or
 * who joins next. QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal
 * unchanged; the lookup happens when the text is needed.
 */
#include "market/weapons.h"

#include <QCoreApplication>

// The captions are the market's buttons' own, in the market window's words; the names are kept
// in Russian in the game and its saved files and shown in the player's language.
const Weapon Weapons[WeaponCount] = {
    {QT_TRANSLATE_NOOP("TForm11", "Ножик - 20"), 20, WeaponKind::Cold, 1,
     QT_TRANSLATE_NOOP("Weapons", "Ножик")},
    {QT_TRANSLATE_NOOP("TForm11", "Кинжал - 50"), 50, WeaponKind::Cold, 2,
     QT_TRANSLATE_NOOP("Weapons", "Кинжал")},
    {QT_TRANSLATE_NOOP("TForm11", "Ржавая рапира - 70"), 70, WeaponKind::Cold, 3,
     QT_TRANSLATE_NOOP("Weapons", "Ржавая рапира")},
    {QT_TRANSLATE_NOOP("TForm11", "Новая рапира - 120"), 120, WeaponKind::Cold, 4,
     QT_TRANSLATE_NOOP("Weapons", "Новая рапира")},
    {QT_TRANSLATE_NOOP("TForm11", "Тяжёлый меч - 170"), 170, WeaponKind::Cold, 5,
     QT_TRANSLATE_NOOP("Weapons", "Тяжёлый меч")},
    {QT_TRANSLATE_NOOP("TForm11", "* Меч Ричарда * - 250"), 250, WeaponKind::Cold, 6,
     QT_TRANSLATE_NOOP("Weapons", "Меч Ричарда")},
    {QT_TRANSLATE_NOOP("TForm11", "Старый мушкет - 30"), 30, WeaponKind::Firearm, 1,
     QT_TRANSLATE_NOOP("Weapons", "Старый мушкет")},
    {QT_TRANSLATE_NOOP("TForm11", "Обычный мушкет - 50"), 50, WeaponKind::Firearm, 2,
     QT_TRANSLATE_NOOP("Weapons", "Обычный мушкет")},
    {QT_TRANSLATE_NOOP("TForm11", "Длинноствольный - 100"), 100, WeaponKind::Firearm, 3,
     QT_TRANSLATE_NOOP("Weapons", "Длинноствольный мушкет")},
    {QT_TRANSLATE_NOOP("TForm11", "Двустволка - 150"), 150, WeaponKind::Firearm, 4,
     QT_TRANSLATE_NOOP("Weapons", "Двустволка")},
    {QT_TRANSLATE_NOOP("TForm11", "Пиратский мушкет - 250"), 250, WeaponKind::Firearm, 5,
     QT_TRANSLATE_NOOP("Weapons", "Пиратский мушкет")},
    {QT_TRANSLATE_NOOP("TForm11", "* АК - 47 * - 500"), 500, WeaponKind::Firearm, 6,
     QT_TRANSLATE_NOOP("Weapons", "АК - 47")},
};

// Zero and no answer mean different things: job 0 sets a limit of 0, while an unknown job such as
// 9 returns nullopt and the market keeps the old limit. TForm13::newfriends lists the non-zero
// sizes given here, so a new limit has to be added there too or its gang gets no names.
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
        QT_TRANSLATE_NOOP("Gang", "Робин Худ"),        QT_TRANSLATE_NOOP("Gang", "Одноглазый Джо"),
        QT_TRANSLATE_NOOP("Gang", "Сэм Скотсон"),      QT_TRANSLATE_NOOP("Gang", "Гейлорд Факер"),
        QT_TRANSLATE_NOOP("Gang", "Пьяный бомж Вася"), QT_TRANSLATE_NOOP("Gang", "Гаррик Бобсон"),
        QT_TRANSLATE_NOOP("Gang", "Хэнк Трюмсон"),
    };
    // Members count from 1, so 1 reads names[0] and 7 reads names[6]; 0 or 8 gives an empty string
    // instead of reading outside the array.
    if (member < 1 || member > RosterSize)
        return QString();
    // The context must be the same "Gang" that marks the names above, otherwise the lookup finds
    // nothing and returns the Russian text.
    return QCoreApplication::translate("Gang", names[member - 1]);
}

QString EmptySlotText() {
    // The market's own words: the slots start with them.
    return QCoreApplication::translate("TForm11", "Место для бандита");
}
