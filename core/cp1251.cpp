#include "core/cp1251.h"

#include "core/os/os.h"

QByteArray ToCp1251(const QString &text) {
    return EncodeCp1251(text, nullptr);
}

QString FromCp1251(const QByteArray &bytes) {
    return DecodeCp1251(bytes);
}

bool FitsCp1251(const QString &text) {
    // Line breaks and other control characters would break the line-per-value save file.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    bool lossless = false;
    EncodeCp1251(text, &lossless);
    return lossless;
}
