#include "market/crimes.h"

#include "core/numbers.h"

const CrimeTarget CrimeTargets[CrimeTargetCount] = {
    {"Кража сумочек", 2, 1, 1, 50, 1},      {"Ограбить дом", 3, 2, 2, 75, 2},
    {"Ограбить лавку", 4, 3, 3, 150, 3},    {"Ограбить магазин", 5, 4, 4, 250, 8},
    {"Ограбить рост-ка", 7, 5, 5, 500, 10}, {"Грабануть банк", 7, 6, 6, 3000, 15},
};

bool GangReadyFor(const CrimeTarget &target, qint32 gangSize, qint32 coldWeaponId,
                  qint32 firearmId) {
    // The moneylender and the bank want exactly seven; the others at least their number.
    const bool gangFits = target.minGangSize == 7 ? gangSize == 7 : gangSize >= target.minGangSize;
    return gangFits && coldWeaponId >= target.minColdWeaponId && firearmId >= target.minFirearmId;
}

QStringList SuccessTextsFor(qint32 sum) {
    const QString s = QString::number(sum);
    return {
        QStringLiteral("Е-е-е, чувак ") + s + QStringLiteral(" пиастров") + QStringLiteral(" наши"),
        QStringLiteral("Йоуу, мы замутили целых ") + s + QStringLiteral(" пиастров") +
            QStringLiteral("!!"),
        QStringLiteral("У нас плюс ") + Piastres(sum),
        QStringLiteral("У нас кармане уже ") + Piastres(sum),
        QStringLiteral("Отлично сработались. Вознаграждение ") + Piastres(sum),
        QStringLiteral("Ну, что сказать, \n        + ") + Piastres(sum),
    };
}

QString FineText(qint32 sum) {
    return QStringLiteral("Вы облажались, с вас штраф в размере \n       ") + Piastres(sum);
}

QString EscapeText() {
    return QStringLiteral("Вас запалили, вы еле унесли ноги.");
}

QStringList StoryLines(qint32 gangSize) {
    return {
        QStringLiteral("Вы собрались на дело..."),
        QStringLiteral("Ночью..."),
        QStringLiteral("Банда - ") + QString::number(gangSize) + QStringLiteral(" человек(а)"),
        QStringLiteral("Итак..."),
    };
}
