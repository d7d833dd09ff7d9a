// What only one operating system needs, behind one set of functions; the build takes
// linux.cpp or windows.cpp. Everything else in the game is the same on every system.
#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251 both ways. `lossless` tells whether every character had its byte.
QByteArray EncodeCp1251(const QString &text, bool *lossless);
QString DecodeCp1251(const QByteArray &bytes);

// The command line's answer where the player sees it: standard output or standard error.
void WriteAnswer(bool error, const QString &text);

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
