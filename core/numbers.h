// Arithmetic on game values: held at the 32-bit limits instead of wrapping round.
#pragma once

#include "core/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <limits>

constexpr qint32 Saturate(qint64 value) {
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}

constexpr qint32 SatAdd(qint32 a, qint32 b) {
    return Saturate(qint64(a) + b);
}
constexpr qint32 SatSub(qint32 a, qint32 b) {
    return Saturate(qint64(a) - b);
}
constexpr qint32 SatMul(qint32 a, qint32 b) {
    return Saturate(qint64(a) * b);
}

// A number as the player reads it: English groups the thousands ("45,000"), the Russian game
// writes its digits as it always has. Only for the screen: saved games and the edit boxes the
// player types in keep plain digits.
inline QString ShownNumber(qint32 value) {
    if (GameLanguage() != QLatin1String("en"))
        return QString::number(value);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value);
}

// A text holding a count is translated with it (%n: "1 piastre", "2 piastres"), and Qt writes
// in a count of zero or more only, while a game value may run below zero. Such a value is
// counted by its size and its own number, sign and all, then written where that count stands
// as the player reads numbers (ShownNumber):
//   Signed(tr("%n человек", nullptr, CountOf(size)), size)
constexpr qint32 CountOf(qint32 value) {
    if (value == std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::max();
    return value < 0 ? -value : value;
}

inline QString Signed(QString text, qint32 value) {
    const QString digits = QString::number(CountOf(value));
    const qsizetype at = text.indexOf(digits);
    if (at >= 0)
        text.replace(at, digits.size(), ShownNumber(value));
    return text;
}

// Money as the status panel shows it: "n пиастров" whatever n, as the game has always written
// it; a translation counts it, so English says "1 piastre".
inline QString Piastres(qint32 amount) {
    return Signed(QCoreApplication::translate("Money", "%n пиастров", nullptr, CountOf(amount)),
                  amount);
}

// Sails, hull and the repair bars in percent: "n%".
inline QString Percent(qint32 value) {
    return QString::number(value) + QStringLiteral("%");
}
