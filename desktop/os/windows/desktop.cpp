// What the Windows game alone does: the free fonts carried inside the program stand in for the
// fonts this Windows lacks, and the command line answers on the console it was started from or
// in a message box.
#include "desktop/os/carried_fonts.h"
#include "desktop/os/os.h"
#include "desktop/platform.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <windows.h>

void InstallFontSubstitutions() {
    for (const FontSubstitute &font : fontSubstitutes) {
        const QString family = QString::fromLatin1(font.family);
        // Windows' own font where it has one with the Russian letters; not the bitmap "MS Sans
        // Serif" of a Western Windows, which has none.
        if (QFontDatabase::hasFamily(family) &&
            QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
            continue;
        const QString substitute = CarriedFamily(QString::fromLatin1(font.substitute));
        if (!substitute.isEmpty())
            QFont::insertSubstitution(family, substitute);
    }
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoFontMerging);
    // The letters keep the widths their fonts give them, as on Linux, not the wider ones
    // Windows' full hinting rounds them to: every text keeps the room its window has for it.
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

FontReading StartReadingFonts() {
    return {};
}

void ShareOneMemoryArena() {}

void WriteAnswer(bool error, const QString &text) {
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const auto length = static_cast<DWORD>(text.size());
    HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (handle && handle != INVALID_HANDLE_VALUE) {
        // Redirected to a file or a pipe: UTF-8 bytes; a console of its own: the characters.
        if (GetConsoleMode(handle, &mode)) {
            WriteConsoleW(handle, wide, length, &written, nullptr);
        } else {
            const QByteArray bytes = text.toUtf8();
            WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                      nullptr);
        }
        return;
    }
    // A program with windows has no console of its own: the one it was started from, if any.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            WriteConsoleW(console, L"\r\n", 2, &written, nullptr);
            WriteConsoleW(console, wide, length, &written, nullptr);
            CloseHandle(console);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    MessageBoxW(nullptr, wide, L"Tritonia", MB_OK | (error ? MB_ICONWARNING : MB_ICONINFORMATION));
}
