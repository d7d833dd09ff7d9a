// The randomized player: plays the game through its real buttons, menus, edit boxes and scroll
// bars on whatever window is on top, with the day clock and the other timers ticking between
// its moves, saving and loading good and broken files, and checks after every move what the
// rules promise.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <random>

class QWidget;

struct PlayOptions {
    quint64 seed = 1;
    qint64 steps = 20000;
    // Steps from this one on are told on stdout, one line each (for replaying a failure).
    qint64 traceFrom = -1;
    // Moves on one window before it counts as stuck open; by default a twentieth of the moves
    // (at least 300), so a short run catches a stuck window too. The longest stays seen in
    // 30000 moves are under 200.
    qint64 stuckLimit = -1;
    // Played in English: no Russian letter may show but what the player typed or loaded.
    bool english = false;
};

class Player : public QObject {
public:
    explicit Player(const PlayOptions &options);
    ~Player() override;

    // Plays until the steps are done or a rule is broken; true when nothing went wrong.
    bool Play();

    // What the run saw, for the closing report.
    QString Summary() const;

private:
    // One game, from the main window's start to its end (or the last step).
    void PlayOneGame();
    void Schedule();
    void timerEvent(QTimerEvent *event) override;
    void Step();
    void Act(QWidget *window);

    // Moves of the player.
    bool ClickButton(QWidget *window);
    bool ClickLabel(QWidget *window);
    bool TypeIntoEdit(QWidget *window);
    bool MoveScrollBar(QWidget *window);
    bool PickTabOrItem(QWidget *window);
    bool UseMenu(QWidget *window);
    bool PressKey(QWidget *window);
    bool CloseBox(QWidget *window);
    bool FireTimer(QWidget *window);
    void Tick(QTimer *timer);

    // Desktop seams.
    void InstallHooks();
    QString AnswerFileDialog(bool saving);
    QString BrokenSaveFile();
    void WriteFarAlongSaves();
    void OnMessage(const QString &text);
    void OnEnding(int code);

    // Rules checked after every step; a broken one ends the run.
    void CheckInvariants();
    // The game's windows open over the main one.
    static QList<QWidget *> OpenForms();
    void CheckWindows();
    void CheckEnglish(const QString &where, const QString &text);
    void CheckEnglishWindow(QWidget *window);
    void Fail(const QString &what);
    void Trace(const QString &what);

    int Draw(int n); // the player's own choices, 0..n-1
    bool Chance(int percent);
    QString RandomText();

    PlayOptions options_;
    std::mt19937_64 choices_;
    std::mt19937_64 gameDraws_;
    QTemporaryDir files_;

    qint64 step_ = 0;
    int depth_ = 0;       // steps waiting in a nested loop below the running one
    QStringList waitsIn_; // the window whose loop each of them waits in, from the outermost
    QElapsedTimer leftLoop_; // how long moves have waited for a closed window's loop to end
    int pendingStep_ = 0; // the timer of the next move
    bool failed_ = false;
    bool ending_ = false; // the game has ended; its loops are unwinding
    bool startPending_ = false;
    int messageDepth_ = 0;
    bool quietTicks_ = false; // no ticks inside message boxes during this step
    QList<QTimer *> timers_;
    QTimer *firing_ = nullptr;
    QObject *tickFilter_ = nullptr;

    // The window acted on by the running step and what was done, for judging an ending.
    QString actingWindow_;
    QString actingMove_;
    bool brokenLoad_ = false;
    QStringList savedFiles_;

    // Texts the player typed or put in saved games: they show as they are in any language.
    QSet<QString> given_;

    QWidget *topWindow_ = nullptr;
    qint64 topSince_ = 0;
    qint64 longestStay_ = 0; // the most moves made on one window other than the main one
    QString longestStayOn_;

    // Report.
    qint64 games_ = 0;
    qint64 deaths_ = 0;
    qint64 otherEndings_ = 0;
    qint64 messages_ = 0;
    qint64 saves_ = 0;
    qint64 goodLoads_ = 0;
    qint64 brokenLoads_ = 0;
    qint64 ticks_ = 0;
    std::map<QString, qint64> windowsSeen_;
};
