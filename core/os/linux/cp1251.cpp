// Windows-1251 through Qt's own converter (ICU underneath).
#include "core/os/os.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray EncodeCp1251(const QString &text, bool *lossless) {
    QStringEncoder encoder("windows-1251");
    // encode returns a lazy result; storing it as a QByteArray runs the conversion, which must
    // happen before hasError is asked below.
    QByteArray bytes = encoder.encode(text);
    if (lossless)
        *lossless = !encoder.hasError();
    return bytes;
}

QString DecodeCp1251(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}
