// The Windows start check: waits until the game shows its main window ("Тритония", or "Tritonia"
// in English; 508 pixels wide inside, its menu above the 370 pixels of the town) and its name
// dialog (324 x 66 inside, a window without a caption bar, which Windows names after the
// program) on the desktop, and prints every window of the game it sees.
//   window_check ru|en [seconds, default 60]: exit 0 when both are there in time, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {
struct Seen {
    const wchar_t *caption = L"Тритония";
    bool mainWindow = false;
    bool nameDialog = false;
    bool report = false;
};

BOOL CALLBACK Look(HWND window, LPARAM data) {
    auto *seen = reinterpret_cast<Seen *>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[128] = {};
    GetWindowTextW(window, title, 128);
    RECT client{};
    GetClientRect(window, &client);
    const long width = client.right - client.left;
    const long height = client.bottom - client.top;
    const bool nameDialogSize = width == 324 && height == 66;
    const bool ours = std::wcscmp(title, seen->caption) == 0 || nameDialogSize;
    if (seen->report && ours) {
        char utf8[512] = {};
        WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("window \"%s\": %ld x %ld inside\n", utf8, width, height);
    }
    if (std::wcscmp(title, seen->caption) == 0 && width == 508 && height > 370)
        seen->mainWindow = true;
    if (nameDialogSize)
        seen->nameDialog = true;
    return TRUE;
}
} // namespace

int main(int argc, char *argv[]) {
    const wchar_t *caption =
        argc > 1 && std::strcmp(argv[1], "en") == 0 ? L"Tritonia" : L"Тритония";
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
    for (int tenth = 0; tenth <= seconds * 10; ++tenth) {
        Seen seen;
        seen.caption = caption;
        EnumWindows(Look, reinterpret_cast<LPARAM>(&seen));
        if (seen.mainWindow && seen.nameDialog) {
            seen.report = true;
            EnumWindows(Look, reinterpret_cast<LPARAM>(&seen));
            std::printf("the main window and the name dialog are up\n");
            return 0;
        }
        Sleep(100);
    }
    Seen seen;
    seen.caption = caption;
    seen.report = true;
    EnumWindows(Look, reinterpret_cast<LPARAM>(&seen));
    std::printf("no main window and name dialog at their sizes within %d s\n", seconds);
    return 1;
}
