/*
 * Looks up translations with the stored Russian text itself, in UTF-8, as the key.
 */
#include "core/words.h"

#include <QCoreApplication>

QString ShownWord(const char *context, const QString &stored) {
    if (stored.isEmpty())
        return stored;
    return QCoreApplication::translate(context, stored.toUtf8().constData());
}

QString AnonymousPlayer() {
    // The macro only marks the literal for translation; the value stays Russian.
    return QString::fromUtf8(QT_TRANSLATE_NOOP("Names", "Аноним"));
}

QString AnonymousGang() {
    return QString::fromUtf8(QT_TRANSLATE_NOOP("Names", "Анонимная банда"));
}
