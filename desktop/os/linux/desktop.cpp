// What the Linux game alone does: fontconfig read early on a thread of its own, one malloc
// arena, the free fonts standing in for the Windows ones, the command line's answers on the
// terminal.
#include "desktop/os/os.h"
#include "desktop/platform.h"

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

void InstallFontSubstitutions() {
    for (const FontSubstitute &font : fontSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(font.family),
                                  QString::fromLatin1(font.substitute));
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(font);
}

FontReading StartReadingFonts() {
    return FontReading(std::thread([] { FcInit(); }));
}

void ShareOneMemoryArena() {
    mallopt(M_ARENA_MAX, 1);
}

void WriteAnswer(bool error, const QString &text) {
    std::FILE *stream = error ? stderr : stdout;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}
