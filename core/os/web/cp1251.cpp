// Windows-1251 in the browser, whose Qt has no ICU to convert it: the code page's own table.
#include "core/os/cp1251_table.h"
#include "core/os/os.h"

QByteArray EncodeCp1251(const QString &text, bool *lossless) {
    return TableEncodeCp1251(text, lossless);
}

QString DecodeCp1251(const QByteArray &bytes) {
    return TableDecodeCp1251(bytes);
}
