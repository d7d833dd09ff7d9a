// Arithmetic on game values: held at the 32-bit limits instead of wrapping round.
#pragma once

#include <QCoreApplication>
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

// Money as the status panel shows it: "n пиастров".
inline QString Piastres(qint32 amount) {
    return QCoreApplication::translate("Money", "%1 пиастров").arg(amount);
}

// Sails, hull and the repair bars in percent: "n%".
inline QString Percent(qint32 value) {
    return QString::number(value) + QStringLiteral("%");
}
