// The file dialogs as the Windows game shows them, on Windows' own platform: a player's saved
// game, kept in a folder and under a name with Russian letters, comes in through the game's open
// dialog and goes out through Windows' own save dialog, each typed into as a player types, and
// the file written is byte for byte the one the player had (the same bytes the Linux game
// writes for it). The day clock runs meanwhile, so the day's own messages may come too.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "desktop/platform.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>
#include <windows.h>

namespace {
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Utf16(const wchar_t *text) {
    return QString::fromWCharArray(text);
}

struct DialogSearch {
    DWORD process = 0;
    HWND dialog = nullptr;
};

// A dialog window Windows made for this program ("#32770"), shown.
BOOL CALLBACK FindWindowsDialog(HWND window, LPARAM data) {
    auto *search = reinterpret_cast<DialogSearch *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (process == search->process && IsWindowVisible(window) &&
        std::wcscmp(name, L"#32770") == 0) {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

// The first edit box inside a window that takes typing.
BOOL CALLBACK FindEditBox(HWND window, LPARAM data) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (_wcsicmp(name, L"Edit") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        *reinterpret_cast<HWND *>(data) = window;
        return FALSE;
    }
    return TRUE;
}

// Types into Windows' own file dialog as the player's keyboard would, from a thread of its own
// (the game's thread waits inside the dialog): waits for the dialog to show, types the text into
// the file name box (the one with the focus) and presses Enter. A dialog it cannot fill in is
// cancelled, so the test goes on to fail instead of waiting for ever.
class WindowsDialogTypist {
public:
    explicit WindowsDialogTypist(QString text) : text_(std::move(text)) {
        thread_ = std::thread([this] { Run(); });
    }
    ~WindowsDialogTypist() {
        stop_ = true;
        thread_.join();
    }
    // The dialog's title, as Windows shows it; empty when no dialog of Windows' came.
    QString title() const {
        std::lock_guard lock(mutex_);
        return title_;
    }
    QString fault() const {
        std::lock_guard lock(mutex_);
        return fault_;
    }

private:
    void Run() {
        for (int tenth = 0; tenth < 300 && !stop_; ++tenth) {
            DialogSearch search{GetCurrentProcessId(), nullptr};
            EnumWindows(FindWindowsDialog, reinterpret_cast<LPARAM>(&search));
            if (search.dialog) {
                Type(search.dialog);
                return;
            }
            Sleep(100);
        }
    }

    void Type(HWND dialog) {
        wchar_t title[256] = {};
        GetWindowTextW(dialog, title, 256);
        {
            std::lock_guard lock(mutex_);
            title_ = Utf16(title);
        }
        // The name box has the focus as the dialog opens.
        const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
        HWND box = nullptr;
        for (int tenth = 0; tenth < 50 && !box && !stop_; ++tenth) {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (GetGUIThreadInfo(thread, &info) && info.hwndFocus &&
                IsChild(dialog, info.hwndFocus)) {
                wchar_t name[64] = {};
                GetClassNameW(info.hwndFocus, name, 64);
                if (_wcsicmp(name, L"Edit") == 0)
                    box = info.hwndFocus;
            }
            if (!box)
                Sleep(100);
        }
        if (!box)
            EnumChildWindows(dialog, FindEditBox, reinterpret_cast<LPARAM>(&box));
        if (!box) {
            std::lock_guard lock(mutex_);
            fault_ = QStringLiteral("no file name box in the dialog");
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // What the dialog suggests is selected: the typing replaces it.
        PostMessageW(box, EM_SETSEL, 0, -1);
        for (const QChar letter : text_)
            PostMessageW(box, WM_CHAR, letter.unicode(), 1);
        PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(box, WM_KEYUP, VK_RETURN, 0xC0000001);
        // Still open after a while: the typing did not take.
        for (int tenth = 0; tenth < 100 && !stop_; ++tenth) {
            if (!IsWindow(dialog) || !IsWindowVisible(dialog))
                return;
            Sleep(100);
        }
        if (IsWindow(dialog)) {
            std::lock_guard lock(mutex_);
            fault_ = QStringLiteral("the dialog stayed open after the name and Enter");
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }

    QString text_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QString title_;
    QString fault_;
};

// Types into the game's open dialog (Qt's own, on every system) as a player does: the path in
// its file name box, then Enter.
class OpenDialogTypist : public QObject {
public:
    explicit OpenDialogTypist(QString text) : text_(std::move(text)) {
        poll_.setInterval(50);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll_.stop();
            title_ = dialog->windowTitle();
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!box) {
                dialog->reject();
                return;
            }
            box->setFocus();
            box->selectAll();
            // Letter by letter, Russian ones too, as the keyboard hands them over.
            for (const QChar letter : text_)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll_.start();
    }
    QString title() const { return title_; }

private:
    QString text_;
    QString title_;
    QTimer poll_;
};

// What the main window shows of a game, and the game itself as it would be saved.
QStringList Shown() {
    QStringList shown;
    for (QLabel *label : {Form1->Label18, Form1->Label19, Form1->Label20, Form1->Label21,
                          Form1->Label24, Form1->Label25, Form1->Label26, Form1->Label27})
        shown << label->text();
    shown << QString::fromLatin1(EncodeSave(RecordFromGame(Game)).toBase64());
    return shown;
}
} // namespace

class WindowsDialogsTest : public GameTest {
    Q_OBJECT

public:
    WindowsDialogsTest() : GameTest(Start::NewGame) {}

protected:
    // The dialogs as the game shows them to a player: no stand-in answers, Windows' own save
    // dialog where the game asks for it.
    void prepare() override {
        Hooks().fileDialog = nullptr;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    }
    void finish() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }

private slots:
    void playersSaveGoesOutAndComesBackThroughTheDialogs_data() {
        QTest::addColumn<QString>("seed");
        QTest::newRow("rich") << "rich.tri";
        QTest::newRow("sloop") << "sloop.tri";
    }
    void playersSaveGoesOutAndComesBackThroughTheDialogs() {
        QFETCH(QString, seed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("Мои игры"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray original = ReadAll(QStringLiteral(":/seed/") + seed);
        QVERIFY(original.endsWith("\r\n"));
        const QString old = folder + QStringLiteral("/Старая игра.tri");
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }

        // In through the open dialog.
        {
            OpenDialogTypist typist(QDir::toNativeSeparators(old));
            Form1->N4->trigger();
            QCOMPARE(typist.title(), QStringLiteral("Загрузить игру"));
        }
        QVERIFY2(harness().messages.contains(QStringLiteral("Файл успешно загружен")),
                 qPrintable(harness().messages.join(" | ")));
        const QStringList loaded = Shown();

        // Out through Windows' own save dialog, under a new name without its ending.
        harness().messages.clear();
        {
            WindowsDialogTypist typist(QDir::toNativeSeparators(folder + QStringLiteral("/Снова")));
            Form1->N3->trigger();
            QVERIFY2(typist.fault().isEmpty(), qPrintable(typist.fault()));
            QCOMPARE(typist.title(), QStringLiteral("Сохранить игру"));
        }
        QVERIFY2(harness().messages.contains(QStringLiteral("Файл успешно сохранён")),
                 qPrintable(harness().messages.join(" | ")));
        const QString again = folder + QStringLiteral("/Снова.tri");
        QVERIFY2(QFile::exists(again), qPrintable(QDir(folder).entryList().join(", ")));
        QCOMPARE(ReadAll(again), original);

        // And back in: the same game.
        Game = GameState{};
        harness().messages.clear();
        {
            OpenDialogTypist typist(QDir::toNativeSeparators(again));
            Form1->N4->trigger();
        }
        QVERIFY2(harness().messages.contains(QStringLiteral("Файл успешно загружен")),
                 qPrintable(harness().messages.join(" | ")));
        QCOMPARE(Shown(), loaded);
    }
};

TRITONIA_TEST(WindowsDialogsTest);
#include "windows_dialogs_test.moc"
