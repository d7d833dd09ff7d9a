#include "app/command_line.h"

#include "core/language.h"
#include "desktop/os/os.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {
void Print(std::FILE *stream, const QString &text) {
    WriteAnswer(stream == stderr, text);
}

// Qt's own options for any Qt program (the platform, the display, the style, ...): accepted and
// left for the application to take, but not shown in the help.
void AddQtOptions(QCommandLineParser &parser) {
    const char *withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",          "display",
        "style",       "stylesheet",         "session",       "qwindowgeometry", "qwindowtitle",
        "qwindowicon", "geometry",           "name",          "title",           "qmljsdebugger"};
    const char *flags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}
} // namespace

CommandLine ReadCommandLine(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() <= 1)
        return {};

    // A core application only: the help must work without a display. It goes before the game's.
    // It is given the program's name as "tritonia", so the help's usage line names the command,
    // not the path it was started from.
    char commandName[] = "tritonia";
    std::vector<char *> coreArgv(argv, argv + argc);
    coreArgv[0] = commandName;
    coreArgv.push_back(nullptr);
    int coreArgc = argc;
    QCoreApplication core(coreArgc, coreArgv.data());
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Tritonia (Тритония): a penniless beggar in a Caribbean port in 1645 works, trades,\n"
        "sails and runs a street gang while a day clock runs in real time.\n"
        "Games (.tri) are saved and loaded from the game's File menu (Файл in Russian)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Play in this language: ru (Russian) or en (English). Without it the "
                       "game speaks English when the desktop's first language is English, "
                       "Russian otherwise."),
        QStringLiteral("ru|en"));
    parser.addOption(language);
    AddQtOptions(parser);

    const QString program = QStringLiteral("tritonia");
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                          .arg(program, parser.errorText()));
        return {2, {}};
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for more "
                                     "information.\n")
                          .arg(program, parser.positionalArguments().first()));
        return {2, {}};
    }
    // --help-all is listed by --help; the game's options are all there are to show.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return {0, {}};
    }
    if (parser.isSet(version)) {
        Print(stdout,
              QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion()));
        return {0, {}};
    }
    const QString chosen = parser.value(language);
    if (parser.isSet(language) && !IsGameLanguage(chosen)) {
        Print(stderr, QStringLiteral("%1: unknown language '%2' (ru or en)\nTry '%1 --help' for "
                                     "more information.\n")
                          .arg(program, chosen));
        return {2, {}};
    }
    return {std::nullopt, chosen};
}
