/*
 * Settles on "ru" or "en" and puts it into force through two translators, one for the game's
 * English texts and one for Qt's Russian words. SetGameLanguage leaves at most one installed and
 * records the outcome for GameLanguage.
 */
#include "core/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {
QString current = QStringLiteral("ru");

QTranslator &English() {
    static QTranslator translator;
    return translator;
}

// What Qt itself says (file dialogs, the buttons of a message box, an edit box's menu) in
// Russian: Qt's own translation, built into the game.
QTranslator &QtInRussian() {
    static QTranslator translator;
    return translator;
}
} // namespace

QString ChooseLanguage(const QString &option, const QStringList &desktopLanguages) {
    // An option such as "de", or an empty one, is not refused but falls through to the desktop's
    // languages.
    if (IsGameLanguage(option))
        return option;
    if (!desktopLanguages.isEmpty()) {
        const QString first = desktopLanguages.first();
        if (first == QLatin1String("en") || first.startsWith(QLatin1String("en-")) ||
            first.startsWith(QLatin1String("en_")))
            return QStringLiteral("en");
    }
    return QStringLiteral("ru");
}

QString ChooseLanguage(const QString &option) {
    return ChooseLanguage(option, QLocale::system().uiLanguages());
}

bool IsGameLanguage(const QString &language) {
    return language == QLatin1String("ru") || language == QLatin1String("en");
}

bool SetGameLanguage(const QString &language) {
    QCoreApplication::removeTranslator(&English());
    QCoreApplication::removeTranslator(&QtInRussian());
    // Set before any loading, so a failed English load leaves "ru" recorded and neither translator
    // installed.
    current = QStringLiteral("ru");
    if (language != QLatin1String("en")) {
        // A failure here is not reported: only Qt's own words then stay English.
        if (QtInRussian().load(QStringLiteral(":/i18n/qtbase_ru.qm")))
            QCoreApplication::installTranslator(&QtInRussian());
        return true;
    }
    if (!English().load(QStringLiteral(":/i18n/tritonia_en.qm")))
        return false;
    QCoreApplication::installTranslator(&English());
    current = language;
    return true;
}

QString GameLanguage() {
    return current;
}
