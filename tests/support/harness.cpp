/*
 * Swaps the desktop for recorders kept in one shared object and drives the game's windows from
 * test code. ResetGame() comes first in a test: it rebuilds the windows and installs platform
 * hooks that record each call and answer from the lists the test fills. The helpers that handle
 * modal windows rely on a timer firing in the event loop such a window runs, so the test can act
 * on it before the call that opened it returns.
 */
#include "tests/support/harness.h"

#include "app/forms.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/platform.h"
#include "menu/name_dialog.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTabWidget>
#ifdef Q_OS_WASM
#include <emscripten.h>

namespace {
// Deletes every stored path at or under the folder, in one transaction.
EM_JS(void, StartForgetting, (const char *folder), {
    Module.tritoniaForgotten = 0;
    const path = UTF8ToString(folder);
    IDBFS.getDB("/home/web_user/tritonia", function(error, db) {
        if (error) {
            Module.tritoniaForgotten = 2;
            return;
        }
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        // Two deletes cover the tree: the folder's own key, then the keys that continue it after a
        // slash. For /a/b this takes /a/b/x and leaves /a/bc.
        store.delete(path);
        store.delete(IDBKeyRange.bound(path + "/", path + "/\uffff"));
        transaction.oncomplete = function() { Module.tritoniaForgotten = 1; };
        transaction.onabort = function() { Module.tritoniaForgotten = 2; };
    });
});

EM_JS(int, Forgotten, (), { return Module.tritoniaForgotten; });
} // namespace
#endif

void RemoveSavedGames(const QString &folder) {
    QDir(folder).removeRecursively();
#ifdef Q_OS_WASM
    StartForgetting(QDir(folder).absolutePath().toUtf8().constData());
    QEventLoop wait;
    QTimer poll;
    poll.setInterval(5);
    // The deletion finishes in browser callbacks, so events must keep flowing here until the flag
    // leaves 0. Failure (2) ends the wait just as success (1) does.
    QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
        if (Forgotten() != 0)
            wait.quit();
    });
    poll.start();
    wait.exec();
#endif
}

Harness &harness() {
    static Harness instance;
    return instance;
}

void ResetGame() {
    // The old windows go before the state and the recorders are reset, so nothing they record
    // while closing reaches the new test.
    DestroyForms();
    Game = GameState{};
    harness() = Harness{};

    PlatformHooks &hooks = Hooks();
    hooks.message = [](const QString &text) {
        harness().messages << text;
        if (harness().onMessage)
            harness().onMessage(text);
    };
    hooks.random =
        [](int n) {
            harness().randomBounds << n;
            if (harness().randomScript.isEmpty())
                return 0;
            // The draw is used up even when it does not fit, so later draws keep their places.
            // With n = 6, a scripted 6 is noted as outside 0..5 and answered with 0.
            const int draw = harness().randomScript.takeFirst();
            if (draw < 0 || draw >= n) {
                harness().problems
                    << QStringLiteral("scripted draw %1 is outside 0..%2").arg(draw).arg(n - 1);
                return 0;
            }
            return draw;
        };
    hooks.randomize = [] { ++harness().randomizeCalls; };
    hooks.fileDialog = [](bool saving, const QString &title, const QString &filter) {
        harness().fileDialogs << FileDialogCall{saving, title, filter};
        return harness().fileAnswers.isEmpty() ? QString() : harness().fileAnswers.takeFirst();
    };
    hooks.startNewCopy = [] {
        ++harness().newCopies;
        return harness().newCopyStarts;
    };
    hooks.openLink = [](const QString &link) { harness().links << link; };
    hooks.endProgram = [](int code) { harness().endings << code; };
    // The platform's own choice: on the test platform no window draws its own caption.
    hooks.ownCaptions = nullptr;

    // Made last, so that a message or draw during their construction already meets the recorders.
    CreateForms();
}

// Sets the state alone; windows already open are not refreshed here.
void RichGame() {
    Game.Money = 123456;
    Game.Debt = 4500;
    Game.Deposit = 1500;
    Game.ShipType = 5;
    Game.Sails = 80;
    Game.Hull = 90;
    Game.Crew = 120;
    Game.GangExists = true;
    Game.GangSize = 7;
    Game.CargoTaken = true;
    Game.CargoIslandIndex = 6;
    Game.CargoIsland = QStringLiteral("о. Ван дер Шмольда");
    Game.CargoReward = 5000;
    Game.StatusId = 5;
    Game.JobId = 5;
}

// Needs a non-null window, since a failed cast falls through to hide(). A plain dialog ends as
// rejected, which its caller sees as a cancel.
void CloseModal(QWidget *modal) {
    if (auto *form = qobject_cast<Form *>(modal))
        form->Close();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->hide();
}

// The window open beforehand is left alone and not counted. Two boxes shown one after the other
// give 2, as the timer keeps running after each closing.
int countModals(const std::function<void()> &trigger) {
    int count = 0;
    QWidget *before = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != before) {
            ++count;
            CloseModal(modal);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return count;
}

// Also false when the dialog stays open after the click.
bool StartNewGame(const QString &name) {
    return expectModal<TForm22>([] { Form1->FormActivate(); },
                                [&](TForm22 *dialog) {
                                    dialog->Edit1->setText(name);
                                    dialog->Button3->click();
                                });
}

void TypeText(QWidget *edit, const QString &text) {
    // The key code is 0 and the letter travels as the event's text, so no keyboard layout matters.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void ForEachPage(QWidget *window, const std::function<void(const QString &)> &check) {
    const QString name = QString::fromLatin1(window->metaObject()->className());
    const QList<QTabWidget *> notebooks = window->findChildren<QTabWidget *>();
    if (notebooks.isEmpty()) {
        check(name);
        return;
    }
    // Notebooks are walked one at a time while the others keep their page: two with 3 and 2 pages
    // give 5 checks, not 6.
    for (QTabWidget *notebook : notebooks) {
        const int shown = notebook->currentIndex();
        for (int page = 0; page < notebook->count(); ++page) {
            notebook->setCurrentIndex(page);
            check(name + QStringLiteral(" page \"") + notebook->tabText(page) + '"');
        }
        notebook->setCurrentIndex(shown);
    }
}
