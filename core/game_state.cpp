#include "core/game_state.h"

GameState Game;

namespace {
const char *const jobWords[] = {"Безработный", "Грузчик",   "Рыбак",
                                "Вышибала",    "Посыльный", "Купец"};
const char *const statusWords[] = {"Попрошайка", "Трудяга", "Трудяга",
                                   "Мачо",       "Быстрый", "Бизнес-мэн"};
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
    if (mood >= 1 && mood <= 6)
        return QStringLiteral("Ужасное");
    if (mood >= 7 && mood <= 11)
        return QStringLiteral("Плохое");
    if (mood >= 12 && mood <= 15)
        return QStringLiteral("Нормалёк");
    if (mood >= 16 && mood <= 21)
        return QStringLiteral("Хорошое");
    if (mood >= 22 && mood <= 28)
        return QStringLiteral("Отличное");
    if (mood >= 29 && mood <= 30)
        return QStringLiteral("Супер!!");
    return QString();
}
