// The command line: `tritonia --help` and `tritonia --version` answer and end before any window
// or the display is touched; anything the game does not know is an error, and the game does
// not start.
#pragma once

#include <optional>

// Reads the options. Returns the exit code when the program should end here (0 after the help
// or the version, 2 after an error printed on standard error), nothing when the game starts.
std::optional<int> ReadCommandLine(int argc, char *argv[]);
