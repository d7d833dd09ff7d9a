// What only one operating system's desktop needs, behind one set of functions; the build takes
// the file of desktop/os/<system>/. Everything else on the desktop is the same on every system.
#pragma once

#include <QString>

#include <QStringList>

// The command line's answer where the player sees it: standard output or standard error.
void WriteAnswer(bool error, const QString &text);

// A fresh copy of the program with these arguments; the result is only reported.
bool StartCopyOfProgram(const QStringList &arguments);
// The end of the program: its event loops end as soon as the running handlers return.
void EndOfProgram(int code);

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
