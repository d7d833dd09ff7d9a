/*
 * Holds the rules and the wording of the crimes: a table of targets, the test of whether a gang is
 * up to one, and the texts of the story and its outcomes. Nothing here changes the game or draws a
 * number; callers pass in the gang, the weapons and the sum, and get back an answer or finished,
 * translated text.
 */
#include "market/crimes.h"

#include "core/numbers.h"

#include <QCoreApplication>

// The captions are the market's buttons' own, in the market window's words.
const CrimeTarget CrimeTargets[CrimeTargetCount] = {
    {QT_TRANSLATE_NOOP("TForm11", "Кража сумочек"), 2, 1, 1, 50, 1},
    {QT_TRANSLATE_NOOP("TForm11", "Ограбить дом"), 3, 2, 2, 75, 2},
    {QT_TRANSLATE_NOOP("TForm11", "Ограбить лавку"), 4, 3, 3, 150, 3},
    {QT_TRANSLATE_NOOP("TForm11", "Ограбить магазин"), 5, 4, 4, 250, 8},
    {QT_TRANSLATE_NOOP("TForm11", "Ограбить рост-ка"), 7, 5, 5, 500, 10},
    {QT_TRANSLATE_NOOP("TForm11", "Грабануть банк"), 7, 6, 6, 3000, 15},
};

// A target of 5 takes a gang of 5 or 6, while a target of 7 refuses both 6 and 8.
bool GangReadyFor(const CrimeTarget &target, qint32 gangSize, qint32 coldWeaponId,
                  qint32 firearmId) {
    // The moneylender and the bank want exactly seven; the others at least their number.
    const bool gangFits = target.minGangSize == 7 ? gangSize == 7 : gangSize >= target.minGangSize;
    // Weapon ids are compared as ranks, so a higher id also meets a lower demand; both weapons
    // must pass, and a strong one does not make up for a weak one.
    return gangFits && coldWeaponId >= target.minColdWeaponId && firearmId >= target.minFirearmId;
}

QStringList SuccessTextsFor(qint32 sum) {
    const QString loot = Piastres(sum);
    return {
        QCoreApplication::translate("Crimes", "Е-е-е, чувак %1 наши").arg(loot),
        QCoreApplication::translate("Crimes", "Йоуу, мы замутили целых %1!!").arg(loot),
        QCoreApplication::translate("Crimes", "У нас плюс %1").arg(loot),
        QCoreApplication::translate("Crimes", "У нас кармане уже %1").arg(loot),
        QCoreApplication::translate("Crimes", "Отлично сработались. Вознаграждение %1").arg(loot),
        QCoreApplication::translate("Crimes", "Ну, что сказать, \n        + %1").arg(loot),
    };
}

QString FineText(qint32 sum) {
    return QCoreApplication::translate("Crimes", "Вы облажались, с вас штраф в размере \n       %1")
        .arg(Piastres(sum));
}

QString EscapeText() {
    return QCoreApplication::translate("Crimes", "Вас запалили, вы еле унесли ноги.");
}

// TForm14 shows these by position, one on each of its first four ticks, so their order is the
// order of the telling and a fifth line would not be shown.
QStringList StoryLines(qint32 gangSize) {
    return {
        QCoreApplication::translate("Crimes", "Вы собрались на дело..."),
        QCoreApplication::translate("Crimes", "Ночью..."),
        Signed(QCoreApplication::translate("Crimes", "Банда - %n человек(а)", nullptr,
                                           CountOf(gangSize)),
               gangSize),
        QCoreApplication::translate("Crimes", "Итак..."),
    };
}
