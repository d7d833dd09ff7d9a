// The main of a folder's test program that shows windows: the game's application, fonts and
// language as the game starts, then the registered test classes (registry.h).
#include "core/language.h"
#include "desktop/platform.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    // The language the game would choose from this process's locale variables, for the tests
    // of the language choice.
    if (argc == 2 && QByteArray(argv[1]) == "--desktop-language") {
        std::printf("%s\n", qPrintable(ChooseLanguage(QString())));
        return 0;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifdef Q_OS_WASM
    // A game is saved only into the folder the browser keeps: the tests' folders are made there.
    qputenv("TMPDIR", "/home/web_user/tritonia");
#endif

    // Our own option is taken out before Qt Test reads the rest.
    TestArguments args(argc, argv);
    int count = args.count();
    char **arguments = args.arguments();

    QApplication app(count, arguments);
    InstallFontSubstitutions();
    KeepStandardIcons();
    // The game's own language, Qt's words too, as the game starts; a test may change it.
    SetGameLanguage(QStringLiteral("ru"));

    const int result = RunRegisteredTests(count, arguments, args.onlyClass());
#ifdef Q_OS_WASM
    // In a browser the program's end is no exit a page sees: the checks wait for this line.
    std::printf("tritonia tests: exit %d\n", result);
    std::fflush(stdout);
#endif
    return result;
}
