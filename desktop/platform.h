// The only door to the desktop: message boxes, the shared random generator, number entry,
// file dialogs, a new copy of the program, links, the busy cursor and the end of the program.
// Each has a seam in Hooks() so tests can watch and script them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <thread>

class QWidget;

struct PlatformHooks {
    // Each hook, when set, replaces the real desktop call.
    std::function<void(const QString &text)> message;
    std::function<int(int n)> random;
    std::function<void()> randomize;
    // Answers a file dialog: the chosen path, or an empty text for a cancel.
    std::function<QString(bool saving, const QString &title, const QString &filter)> fileDialog;
    std::function<bool()> startNewCopy;
    std::function<void(const QString &link)> openLink;
    std::function<void(int code)> endProgram;
    // Whether windows without border icons draw their own caption (see OwnCaptions).
    std::function<bool()> ownCaptions;
};

PlatformHooks &Hooks();

// The modal message box: one OK button, caption "Тритония". Timers keep ticking while it is open.
void ShowMessage(const QString &text);
// How wide a window must be for a title bar to show its caption whole.
int CaptionWidth(const QWidget &window);

// A uniform integer 0..n-1 from the program's one generator (0 when n < 1).
int Random(int n);
// Seeds the generator from the clock.
void Randomize();

// Typed text to a signed 32-bit integer, in the English game its thousands grouped too ("1,500").
// Text that is not one gets the conversion error box and false; the caller then stops with
// nothing done.
bool StrToInt(const QString &text, qint32 &value);
QString ConversionErrorText(const QString &text);

// File dialogs; an empty text means the player cancelled. The filter is in Qt's form.
QString OpenFileDialog(const QString &title, const QString &filter);
QString SaveFileDialog(const QString &title, const QString &filter);

// Starts a fresh copy of this program from its own executable; the result is only reported.
// In a browser the fresh game starts in the same page.
bool StartNewCopy();
// What the new copy is started with: the language of this game, which the new game keeps.
QStringList NewCopyArguments();

// Asks the desktop to open a mail or web link; the result is not looked at.
void OpenLink(const QString &link);

// Whether the windows without border icons go without the window manager's frame and draw a
// caption of their own. On X11 they do: its window managers keep their close and minimise
// buttons on any window they frame, whatever the window asks. Windows draws the frame the window
// asks for, and the offscreen platform draws none.
bool OwnCaptions();

// A modal window the window manager minimises comes straight back over the game: the windows
// under it take no input, so it must never stay hidden. The game's windows, its messages and
// its file dialogs all keep in sight, and each takes the keyboard whenever it is shown.
void KeepInSight(QWidget *window);

// Ends the program: the event loops end as soon as the running handlers return. In a browser
// the page then says that the game has ended and offers a new one.
void EndProgram(int code = 0);

// The folder the file dialogs open, with the games saved before: on a desktop the files are
// simply there; in a browser its own storage is read into that folder first. Once, at start,
// before the first window.
void ReadySavedGames();
// Writes the game saved at path through to where it outlives the program: nothing to do on a
// desktop, the browser's own storage in a browser. False when it could not be kept there (in a
// browser, also a file saved outside the folder of saved games, which would be gone on reload).
bool KeepSavedGames(const QString &path);
// Shows the main window at its own size: where the system puts it on a desktop, in the middle of
// the page in a browser (which would otherwise fill the whole page with it).
void ShowMainWindow(QWidget *window);

// The hourglass of a voyage: one override at a time, however often it is set.
void SetBusyCursor(bool busy);
bool BusyCursorShown();

// Font families the windows name but a free desktop lacks (on Windows: that this Windows lacks;
// the free fonts then come from inside the program). The game's windows draw their texts
// in their own fonts alone, without looking for fallback fonts: every font they name covers all
// of Windows-1251, and looking for fallbacks is the dearest part of starting. What a player types
// (edit boxes), messages and file dialogs keep the fallbacks, so any character still shows.
void InstallFontSubstitutions();
// A font that falls back to other fonts for characters it lacks.
QFont WithFallbacks(QFont font);
// The style Qt would draw the game in, which reads each of its standard icons (the file dialogs'
// folders, files and arrows) from its pictures once rather than at every opening of a dialog.
// Set once, before the first window is made.
void KeepStandardIcons();
// Has fontconfig read its configuration and its font caches on a thread of its own, started
// before the application object: on a desktop that reading is done while Qt connects to the
// display. Wait for it before the first window is made, where the fonts are first needed.
// Windows and the browser have nothing to read early: there is then no thread to wait for.
class FontReading {
public:
    FontReading() = default;
    explicit FontReading(std::thread reading) : reading_(std::move(reading)) {}
    FontReading(FontReading &&) = default;
    FontReading &operator=(FontReading &&) = delete;
    ~FontReading() { Wait(); }
    void Wait() {
        if (reading_.joinable())
            reading_.join();
    }

private:
    std::thread reading_;
};
FontReading StartReadingFonts();
// One memory arena for all the program's threads: they are few and mostly idle, and an arena
// each only costs memory (glibc's arenas; nothing to do on Windows).
void ShareOneMemoryArena();
