// What only one operating system's desktop needs, behind one set of functions; the build takes
// the file of desktop/os/<system>/. Everything else on the desktop is the same on every system.
#pragma once

#include <QString>

#include <QStringList>
#include <functional>

// The command line's answer where the player sees it: standard output or standard error.
void WriteAnswer(bool error, const QString &text);

// A fresh copy of the program with these arguments; the result is only reported.
bool StartCopyOfProgram(const QStringList &arguments);
// The end of the program: its event loops end as soon as the running handlers return.
void EndOfProgram(int code);

class QFileDialog;
class QWidget;
// The file dialog lists the files of each folder it shows. On a desktop Qt reads a folder in a
// thread of its own; the browser's Qt has no threads and lists nothing until a name is typed.
void ListFoldersOf(QFileDialog &dialog);
// A modal window just shown takes the keyboard. A desktop's window manager gives it to every
// window it shows; a browser's Qt only the first time a window is shown.
void ActivateWhenShown(QWidget *window);
// A modal window just closed gives the keyboard back to the window under it: the topmost modal
// window left, or else the main window. A desktop's window manager does so itself; a browser's
// Qt leaves no window active.
void ActivateWhenHidden(QWidget *window);

// Where Qt takes longer than a frame to build a file dialog (the browser's Qt, which also reads a
// folder only when asked), the next one is made ahead: `make` runs on the program's own loop once
// the player leaves it nothing to do, and the answer is true. On a desktop each dialog is made
// when it is asked for: nothing runs, and the answer is false.
bool MakeAheadWhenIdle(std::function<void()> make);

// The families the windows name, each with the free font that stands in for it where the
// system lacks it: on Linux always, on Windows where that Windows has no such font.
struct FontSubstitute {
    const char *family;
    const char *substitute;
};
inline constexpr FontSubstitute fontSubstitutes[] = {
    {"Lucida Console", "DejaVu Sans Mono"},  {"Book Antiqua", "P052"},
    {"MS Sans Serif", "Liberation Sans"},    {"Bookman Old Style", "URW Bookman"},
    {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
    {"Courier", "Liberation Mono"},          {"Georgia", "DejaVu Serif"},
};
