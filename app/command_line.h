// The command line: `tritonia --help` and `tritonia --version` answer and end before any window
// or the display is touched; `--language ru|en` chooses the language of the game; anything the
// game does not know is an error, and the game does not start.
#pragma once

#include <QString>
#include <optional>

struct CommandLine {
    // Set when the program should end here: 0 after the help or the version, 2 after an error
    // printed on standard error. Unset when the game starts.
    std::optional<int> exitCode;
    // The language asked for with --language ("ru" or "en"), empty when none was.
    QString language;
};

CommandLine ReadCommandLine(int argc, char *argv[]);
