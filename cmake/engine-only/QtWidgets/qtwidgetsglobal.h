// Found before Qt's own header only when the engine (core/) is compiled: every header of Qt
// Widgets starts by including this one, so a widget reaching into the rules stops the build
// here. Windows belong to desktop/ or above.
#error "The engine (core/) has no windows: Qt Widgets belongs to desktop/ or the folders above it"
