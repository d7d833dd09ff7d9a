// What the game in a browser alone does: the free fonts carried inside the program stand in for
// the fonts the windows name (a browser lends Qt none of its own), saved games live in the
// browser's own storage, a new game starts in the same page, and the end of the game is a page
// that says so.
#include "core/save_file.h"
#include "desktop/os/carried_fonts.h"
#include "desktop/os/os.h"
#include "desktop/os/web/fit.h"
#include "desktop/platform.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <emscripten.h>
#include <functional>

namespace {
// Where the file dialogs open: the folder the browser keeps for this page.
constexpr char savedGamesFolder[] = "/home/web_user/tritonia";

// clang-format off
// The browser's storage as a folder (mounted and read in before main, packaging/web/
// saved-games.js). Other tabs of the page write to it too: a save writes its one file through,
// and the folder is read again whenever a file dialog opens. Both are asynchronous in the
// browser. The game waits for a save, so "Файл успешно сохранён" is shown only once the file is
// kept; a dialog opens at once and lists the folder again once it is read.
EM_JS(void, StartKeepingSavedGame, (const char *path), {
    Module.tritoniaStorage = 0;
    Module.tritoniaStoreSavedGame(UTF8ToString(path)).then(function(error) {
        Module.tritoniaStorage = error ? 2 : 1;
        // The page's list of saved games to download, or what went wrong.
        if (Module.tritoniaSaved)
            Module.tritoniaSaved(error);
    });
});

EM_JS(int, StorageAnswer, (), { return Module.tritoniaStorage; });

// Waits in a loop of Qt's own, as a message box does: the day clock keeps ticking meanwhile.
// True once the storage has done what was asked.
bool WaitForStorage() {
    if (StorageAnswer() == 0) {
        QEventLoop wait;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
            if (StorageAnswer() != 0)
                wait.quit();
        });
        poll.start();
        wait.exec();
    }
    return StorageAnswer() == 1;
}

// A saved game is a few hundred bytes: 32 short lines, the longest of them the player's name,
// which the name box keeps under 32768 letters. No file the game writes is larger than this.
constexpr qint64 largestSavedGame = 64 * 1024;
// Where the page puts a file the player brings in, for the game to check, outside the storage.
constexpr char uploadPath[] = "/tmp/tritonia-upload";

// The page itself answers for a new game and for the end (packaging/web/index.html).
EM_JS(void, StartGameInPage, (const char *language), {
    Module.tritoniaNewGame(UTF8ToString(language));
});

EM_JS(void, ShowGameEnded, (), { Module.tritoniaEnded(); });

// What waits for a word of the browser's (that it has nothing else to do, that the saved games
// are read), by the number asked.
QHash<int, std::function<void()>> &WorkAsked() {
    static QHash<int, std::function<void()>> work;
    return work;
}

// The number of the next work asked for.
int NextAsked() {
    static int asked = 0;
    return ++asked;
}

// Asks the browser for that word (a browser without it: a moment later).
EM_JS(void, AskForIdleTime, (int asked), {
    const ask = window.requestIdleCallback || ((callback) => setTimeout(callback, 300));
    ask(() => _tritonia_browser_answered(asked));
});

// Reads the folder of saved games again from the storage, and then says so.
EM_JS(void, ReadSavedGames, (int asked), {
    Module.tritoniaReadSavedGames().then(function() { _tritonia_browser_answered(asked); });
});
// clang-format on
} // namespace

void InstallFontSubstitutions() {
    // Every family the windows name comes from inside the program.
    for (const FontSubstitute &font : fontSubstitutes) {
        const QString substitute = CarriedFamily(QString::fromLatin1(font.substitute));
        if (!substitute.isEmpty())
            QFont::insertSubstitution(QString::fromLatin1(font.family), substitute);
    }
    // Messages and file dialogs in the font a Linux desktop gives them.
    QFont font(CarriedFamily(QStringLiteral("DejaVu Sans")), 9);
    font.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(font);
}

FontReading StartReadingFonts() {
    return {};
}

void ShareOneMemoryArena() {}

void WriteAnswer(bool error, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                error ? stderr : stdout);
}

bool StartCopyOfProgram(const QStringList &arguments) {
    // The language the new game keeps, after "--language".
    const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
    StartGameInPage(arguments.value(at + 1).toUtf8().constData());
    return true;
}

void EndOfProgram(int code) {
    ShowGameEnded();
    QCoreApplication::exit(code);
}

void ReadySavedGames() {
    QDir::setCurrent(QString::fromUtf8(savedGamesFolder));
}

bool KeepSavedGames(const QString &path) {
    // Only the folder of saved games is the browser's storage; the rest of the page's files
    // live in memory until the page is closed.
    const QString folder = QString::fromUtf8(savedGamesFolder) + QLatin1Char('/');
    if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(folder))
        return false;
    StartKeepingSavedGame(QFileInfo(path).absoluteFilePath().toUtf8().constData());
    return WaitForStorage();
}

void ActivateWhenShown(QWidget *window) {
    // Once the page's Qt has put the window on the screen.
    QTimer::singleShot(0, window, [window] {
        if (window->isVisible() && !window->isActiveWindow())
            window->activateWindow();
    });
}

void ActivateWhenHidden(QWidget *window) {
    // Once the page's Qt has taken the window off the screen, and only if no other window has
    // taken the keyboard meanwhile (a window opened in its place).
    QTimer::singleShot(0, qApp, [parent = QPointer<QWidget>(window->parentWidget())] {
        if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
            return;
        QWidget *under = QApplication::activeModalWidget();
        if (!under && parent && parent->window()->isVisible())
            under = parent->window();
        if (!under)
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow *>(shown) && shown->isVisible())
                    under = shown;
        if (under)
            under->activateWindow();
    });
}

namespace {
// The dialogs show the folder of saved games alone: no other folders, no way out of it, nothing
// of the page's own file system, and small enough for a phone's screen.
void ConfineToSavedGames(QFileDialog &dialog) {
    const QString folder = QString::fromUtf8(savedGamesFolder);
    dialog.setSidebarUrls({});
    dialog.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dialog.setViewMode(QFileDialog::List);
    for (const char *name :
         {"sidebar", "lookInLabel", "lookInCombo", "backButton", "forwardButton", "toParentButton",
          "newFolderButton", "listModeButton", "detailModeButton"})
        if (auto *widget = dialog.findChild<QWidget *>(QString::fromLatin1(name)))
            widget->hide();
    if (QDir::cleanPath(dialog.directory().absolutePath()) != folder)
        dialog.setDirectory(folder);
    if (!dialog.property("tritoniaConfined").toBool()) {
        dialog.setProperty("tritoniaConfined", true);
        // A folder's name typed into the name box ("..") opens that folder: the dialog comes
        // back to the saved games at once.
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                         [&dialog, folder](const QString &entered) {
                             if (QDir::cleanPath(entered) != folder)
                                 dialog.setDirectory(folder);
                         });
    }
    dialog.resize(360, 240);
}
} // namespace

void ListFoldersOf(QFileDialog &dialog) {
    ConfineToSavedGames(dialog);
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return;
    // Asking the model for a file's place makes it read that file, and show it when the
    // dialog's filter lets it.
    auto list = [model](const QString &folder) {
        for (const QFileInfo &entry :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            model->index(entry.absoluteFilePath());
    };
    list(dialog.directory().absolutePath());
    QObject::connect(&dialog, &QFileDialog::directoryEntered, model, list);
    // What another tab saved since: listed once the folder is read again from the storage.
    const int asked = NextAsked();
    WorkAsked().insert(asked, [model = QPointer<QFileSystemModel>(model), &dialog, list] {
        if (model)
            list(dialog.directory().absolutePath());
    });
    ReadSavedGames(asked);
}

// The browser's word, on its own stack: the work goes to the program's own loop, where a window
// waiting meanwhile runs it (and could open another window that waits in turn).
extern "C" EMSCRIPTEN_KEEPALIVE void tritonia_browser_answered(int asked) {
    if (std::function<void()> work = WorkAsked().take(asked))
        QTimer::singleShot(0, qApp, std::move(work));
}

// Whether the file the page put at uploadPath (a file the player brings in, packaging/web/
// saves-bar.js) is a saved game: 0 when it is, 1 when it is larger than any saved game, 2 when
// the game's decoder refuses it.
extern "C" EMSCRIPTEN_KEEPALIVE int tritonia_check_upload() {
    QFile file(QString::fromUtf8(uploadPath));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    if (file.size() > largestSavedGame)
        return 1;
    return DecodeSave(file.readAll()) ? 0 : 2;
}

extern "C" EMSCRIPTEN_KEEPALIVE int tritonia_largest_saved_game() {
    return static_cast<int>(largestSavedGame);
}

bool MakeAheadWhenIdle(std::function<void()> make) {
    const int asked = NextAsked();
    WorkAsked().insert(asked, std::move(make));
    AskForIdleTime(asked);
    return true;
}

void ShowMainWindow(QWidget *window) {
    FitGameToPage();
    // setVisible() rather than show(): for a main window, show() in a browser fills the page.
    const QRect page = window->screen()->availableGeometry();
    window->move(page.center() - window->rect().center());
    window->setVisible(true);
}
