#include "core/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToCp1251(const QString &text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString FromCp1251(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

bool FitsCp1251(const QString &text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    // Line breaks and other control characters would break the line-per-value save file.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return !encoder.hasError();
}
