// Windows-1251 through Windows' own code page: Qt for Windows has no ICU to convert it.
#include "core/os/os.h"

#include <windows.h>

namespace {
constexpr UINT codePage = 1251;
}

QByteArray EncodeCp1251(const QString &text, bool *lossless) {
    if (lossless)
        *lossless = true;
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = static_cast<int>(text.size());
    // No "best fit": a character the code page lacks is a question mark and counts as lost,
    // never silently turned into a look-alike.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, "?",
                        &usedDefault);
    if (lossless)
        *lossless = !usedDefault;
    return bytes;
}

QString DecodeCp1251(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.constData(), length, nullptr, 0);
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(codePage, 0, bytes.constData(), length,
                        reinterpret_cast<wchar_t *>(text.data()), size);
    return text;
}
