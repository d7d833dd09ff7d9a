// The language the game is played in: Russian, its own, or English. Chosen once at start, from
// the command line or else from the desktop's languages, and handed on to a new game.
#pragma once

#include <QString>
#include <QStringList>

// "ru" or "en": the option when one was given; otherwise English when the first language the
// desktop offers is English, Russian for any other (C and POSIX included).
QString ChooseLanguage(const QString &option, const QStringList &desktopLanguages);

// The same choice from this desktop's languages (QLocale::system().uiLanguages()).
QString ChooseLanguage(const QString &option);

// Whether a language given on the command line is one the game speaks.
bool IsGameLanguage(const QString &language);

// Installs the translation of the language on the running application (the game's own texts
// are Russian; Qt's own words are English) and remembers it for a new game. Returns false when
// the English translation cannot be read.
bool SetGameLanguage(const QString &language);

// The language set at start, "ru" until then.
QString GameLanguage();
