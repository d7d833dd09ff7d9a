// The Windows start check: waits until the game shows its main window ("Тритония", or "Tritonia"
// in English; 508 pixels wide inside, its menu above the 370 pixels of the town) and its name
// dialog (324 x 66 inside, a window without a caption bar, which Windows names after the
// program) on the desktop, and prints every window of the game it sees. Only the windows of the
// program started from the given file count, so another game on the same desktop is not taken
// for this one.
//   window_check ru|en seconds program.exe: exit 0 when both are there in time, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {
struct Seen {
    const wchar_t *caption = L"Тритония";
    std::wstring program; // the full Windows path of the game's file
    bool mainWindow = false;
    bool nameDialog = false;
    bool report = false;
    int others = 0; // windows of other programs that look like the game's
};

std::string Utf8(const wchar_t *text) {
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// The file the window's process was started from, or "" when it cannot be asked.
std::wstring ProgramOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return {};
    wchar_t path[MAX_PATH * 2] = {};
    DWORD size = MAX_PATH * 2;
    const bool ok = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    return ok ? std::wstring(path, size) : std::wstring();
}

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
    const bool looksOurs = std::wcscmp(title, seen->caption) == 0 || nameDialogSize;
    if (!looksOurs)
        return TRUE;
    const std::wstring program = ProgramOf(window);
    if (_wcsicmp(program.c_str(), seen->program.c_str()) != 0) {
        ++seen->others;
        if (seen->report)
            std::printf("not counted, a window of %s: \"%s\"\n", Utf8(program.c_str()).c_str(),
                        Utf8(title).c_str());
        return TRUE;
    }
    if (seen->report)
        std::printf("window \"%s\": %ld x %ld inside\n", Utf8(title).c_str(), width, height);
    if (std::wcscmp(title, seen->caption) == 0 && width == 508 && height > 370)
        seen->mainWindow = true;
    if (nameDialogSize)
        seen->nameDialog = true;
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_check ru|en seconds program.exe\n");
        return 2;
    }
    const wchar_t *caption = std::wcscmp(argv[1], L"en") == 0 ? L"Tritonia" : L"Тритония";
    const int seconds = _wtoi(argv[2]);
    wchar_t full[MAX_PATH * 2] = {};
    GetFullPathNameW(argv[3], MAX_PATH * 2, full, nullptr);
    std::printf("looking for the windows of %s\n", Utf8(full).c_str());
    for (int tenth = 0; tenth <= seconds * 10; ++tenth) {
        Seen seen;
        seen.caption = caption;
        seen.program = full;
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
    seen.program = full;
    seen.report = true;
    EnumWindows(Look, reinterpret_cast<LPARAM>(&seen));
    std::printf("no main window and name dialog at their sizes within %d s\n", seconds);
    return 1;
}
