// Found before Qt's own header only when the engine (core/) is compiled: every header of Qt Gui
// starts by including this one, so a picture, a font or a window reaching into the rules stops
// the build here. What draws belongs to desktop/ or above.
#error "The engine (core/) draws nothing: Qt Gui belongs to desktop/ or the folders above it"
