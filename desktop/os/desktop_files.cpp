// What a desktop program does with the system's processes and files, on Linux and Windows alike:
// a new copy is a new process, the end ends the event loops, saved games are files on disk.
#include "desktop/os/os.h"
#include "desktop/platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>

bool StartCopyOfProgram(const QStringList &arguments) {
    // Always our own executable, never a name looked up in the current folder.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

void EndOfProgram(int code) {
    QCoreApplication::exit(code);
}

// Saved games are files on the player's disk, where the dialogs find them.
void ReadySavedGames() {}

bool KeepSavedGames(const QString &) {
    return true;
}

void ActivateWhenShown(QWidget *) {}

void ActivateWhenHidden(QWidget *) {}

void ListFoldersOf(QFileDialog &) {}

bool MakeAheadWhenIdle(std::function<void()>) {
    return false;
}

void ShowMainWindow(QWidget *window) {
    window->show();
}
