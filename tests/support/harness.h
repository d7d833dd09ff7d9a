// The test harness: every test starts from freshly made windows and a fresh game, with the
// desktop replaced by recorders (messages, file dialogs, new copies, links, the end of the
// program) and a scripted random source.
#pragma once

#include "desktop/form.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

struct FileDialogCall {
    bool saving;
    QString title;
    QString filter;
};

struct Harness {
    // Message boxes in the order shown. onMessage, when set, runs while the box "is open",
    // so a test can make ticks happen inside it.
    QStringList messages;
    std::function<void(const QString &)> onMessage;

    // Draws are answered from this script in order; once it is empty a draw answers 0.
    QList<int> randomScript;
    QList<int> randomBounds; // the n of every Random(n) asked
    int randomizeCalls = 0;

    // File dialogs are answered from this list in order; an empty answer is a cancel.
    QStringList fileAnswers;
    QList<FileDialogCall> fileDialogs;

    int newCopies = 0;
    bool newCopyStarts = true;
    QStringList links;
    QList<int> endings;

    // Faults of the test itself (a scripted draw out of range), reported at cleanup.
    QStringList problems;

    void scriptRandom(std::initializer_list<int> draws) { randomScript.append(draws); }
};

Harness &harness();

// Destroys and recreates every window, resets the game and the recorders. Call from init().
void ResetGame();

// A game with something on every window: a ship, a crew, a gang, a contract, debts.
void RichGame();
// Fails the test if the harness saw a fault of the test. Call from cleanup().
#define CHECK_HARNESS()                                                                            \
    QVERIFY2(harness().problems.isEmpty(),                                                         \
             qPrintable(harness().problems.join(QStringLiteral("; "))))

// Removes a folder of the test's saved games, and in a browser also what the browser's storage
// keeps of it (packaging/web/saved-games.js), which would otherwise come back at the next save.
void RemoveSavedGames(const QString &folder);

// Closes a modal window however it was made: a game window through its own closing.
void CloseModal(QWidget *modal);

// Runs trigger, which should open a window of class W modally, and runs action on it while it
// is open. Returns true only if that window appeared and action closed it. A different window,
// or one left open, is closed so no test can hang.
template <class W>
bool expectModal(const std::function<void()> &trigger, const std::function<void(W *)> &action) {
    QWidget *before = QApplication::activeModalWidget();
    bool seen = false;
    bool wrong = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before)
            return;
        poll.stop();
        if (W *window = qobject_cast<W *>(modal)) {
            seen = true;
            action(window);
        } else {
            wrong = true;
            qWarning("expectModal: a different window appeared: %s",
                     modal->metaObject()->className());
        }
        if (modal->isVisible()) {
            if (seen)
                qWarning("expectModal: the window was left open");
            wrong = true;
            CloseModal(modal);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    if (!seen && !wrong)
        qWarning("expectModal: no window appeared");
    return seen && !wrong;
}

// Counts the windows shown modally while trigger runs, closing each at once.
int countModals(const std::function<void()> &trigger);

// Plays the start of a new game: the main window's activation and the name dialog answered
// with name and "ОК". Returns false if the name dialog did not appear.
bool StartNewGame(const QString &name = QStringLiteral("Тест"));

// Runs check once for every page of every notebook of the window (once when it has none), with
// where it stands ("TForm11" or "TForm11 page \"Банда\""); each notebook is left on the page it
// showed.
void ForEachPage(QWidget *window, const std::function<void(const QString &)> &check);

// Types text into an edit box key by key, as a player would; any letters, Cyrillic included.
void TypeText(QWidget *edit, const QString &text);
