/*
 * Holds the single Game object and turns its job, status and mood numbers into words and pay. The
 * job and status lookups check the number before indexing, so one outside 0..5 gives an empty
 * string or a zero salary and never reads past a table.
 */
#include "core/game_state.h"

#include <QCoreApplication>

GameState Game;

namespace {
// QT_TRANSLATE_NOOP only marks a word for the translation tools; JobWord returns it untranslated.
const char *const jobWords[] = {
    QT_TRANSLATE_NOOP("Words", "Безработный"), QT_TRANSLATE_NOOP("Words", "Грузчик"),
    QT_TRANSLATE_NOOP("Words", "Рыбак"),       QT_TRANSLATE_NOOP("Words", "Вышибала"),
    QT_TRANSLATE_NOOP("Words", "Посыльный"),   QT_TRANSLATE_NOOP("Words", "Купец")};
const char *const statusWords[] = {
    QT_TRANSLATE_NOOP("Words", "Попрошайка"), QT_TRANSLATE_NOOP("Words", "Трудяга"),
    QT_TRANSLATE_NOOP("Words", "Трудяга"),    QT_TRANSLATE_NOOP("Words", "Мачо"),
    QT_TRANSLATE_NOOP("Words", "Быстрый"),    QT_TRANSLATE_NOOP("Words", "Бизнес-мэн")};
const qint32 salaries[] = {0, 5, 10, 25, 40, 100};
} // namespace

QString JobWord(int jobId) {
    return jobId >= 0 && jobId <= 5 ? QString::fromUtf8(jobWords[jobId]) : QString();
}

QString StatusWord(int statusId) {
    return statusId >= 0 && statusId <= 5 ? QString::fromUtf8(statusWords[statusId]) : QString();
}

qint32 SalaryForJob(int jobId) {
    return jobId >= 0 && jobId <= 5 ? salaries[jobId] : 0;
}

QString MoodWord(qint32 mood) {
    // The bands join without gaps: 11 still gets the second word, 12 the third. The result is
    // already translated, unlike that of JobWord.
    if (mood >= 1 && mood <= 6)
        return QCoreApplication::translate("Words", "Ужасное");
    if (mood >= 7 && mood <= 11)
        return QCoreApplication::translate("Words", "Плохое");
    if (mood >= 12 && mood <= 15)
        return QCoreApplication::translate("Words", "Нормалёк");
    if (mood >= 16 && mood <= 21)
        return QCoreApplication::translate("Words", "Хорошое");
    if (mood >= 22 && mood <= 28)
        return QCoreApplication::translate("Words", "Отличное");
    if (mood >= 29 && mood <= 30)
        return QCoreApplication::translate("Words", "Супер!!");
    return QString();
}
