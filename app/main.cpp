// Tritonia: a beggar in a Caribbean port of 1645 and the long way up to the best ship afloat.
#include "app/command_line.h"
#include "app/forms.h"
#include "app/game_icon.h"
#include "app/main_window.h"
#include "core/language.h"
#include "desktop/platform.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication::setApplicationName(QStringLiteral("Tritonia"));
    QApplication::setApplicationVersion(QStringLiteral(TRITONIA_VERSION));
    const CommandLine options = ReadCommandLine(argc, argv);
    if (options.exitCode)
        return *options.exitCode;

    ShareOneMemoryArena();
    FontReading fonts = StartReadingFonts();
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry and gives every window the ship icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.tritonia.Tritonia"));
    QApplication::setWindowIcon(GameIcon());
    // The game ends only through its own rules (death, exit, new game, the main window's
    // close box), never because some dialog happened to be the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    KeepStandardIcons();
    ReadySavedGames();
    // Before any window exists: every text is made in the language of the game.
    if (!SetGameLanguage(ChooseLanguage(options.language)))
        std::fputs("tritonia: the English translation could not be read; playing in Russian\n",
                   stderr);

    // The windows measure their texts as they are made.
    fonts.Wait();
    CreateForms();
    ReadyFormsWhileNaming();
    ShowMainWindow(Form1);
    // The new game begins once the main window is up and the event loop runs. Asked to, the game
    // says so first on standard output: the package's check waits for that line.
    QTimer::singleShot(0, Form1, [] {
        if (qEnvironmentVariableIsSet("TRITONIA_SAY_STARTED") && Form1->isVisible()) {
            std::fputs("tritonia: main window shown\n", stdout);
            std::fflush(stdout);
        }
        Form1->FormActivate();
    });
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}
