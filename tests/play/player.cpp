/*
 * Plays the game through its own windows with seeded random moves and checks state and windows
 * before each move. Play() runs game after game; PlayOneGame() arms a zero timer and enters the
 * event loop, and the timer brings Step(), which checks, re-arms and lets Act() make one move. A
 * move that opens a modal window waits in that window's loop while further steps run inside it, so
 * depth_ counts the moves under way. Platform hooks bring messages, file dialogs, random numbers
 * and the program's end back to the Player. The first Fail() stops the run through failed_ and
 * ending_.
 */
#include "tests/play/player.h"

#include "app/forms.h"
#include "app/main_window.h"
#include "core/cp1251.h"
#include "core/game_state.h"
#include "desktop/clickable.h"
#include "desktop/form.h"
#include "desktop/platform.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimerEvent>
#include <algorithm>
#include <atomic>
#include <cstdio>

// Step() stores the step count here and the watching thread in main() reads it, hence the atomic.
// Two looks 120 s apart that find the same value abort the run.
std::atomic<qint64> PlayProgress{0};

namespace {
// Real time does not move the game here: the player makes every tick happen itself, so a run
// is the same each time for the same seed.
class TickFilter : public QObject {
public:
    // Takes a reference to the Player's pointer, not its value: the filter must see firing_ change
    // each time Tick() sets and clears it.
    explicit TickFilter(QTimer *const &firing) : firing_(firing) {}

protected:
    // Returning true swallows the event. A real timeout finds firing_ null or naming another timer
    // and is dropped before QTimer sees it, so the timer stays active and FireTimer() can still
    // pick it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        return event->type() == QEvent::Timer && watched != firing_;
    }

private:
    QTimer *const &firing_;
};

// The names compared in OnEnding() come from here, so renaming a window class means changing them
// there too.
QString ClassOf(const QObject *object) {
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-");
}

// Controls of a window the player can reach: shown there and enabled.
template <class T> QList<T *> Usable(QWidget *window) {
    QList<T *> found;
    // findChildren() also descends into windows parented to this one; the window() test leaves
    // their controls out, as a player could not reach them through this window.
    for (T *widget : window->findChildren<T *>())
        if (widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled())
            found << widget;
    return found;
}

// A label is taken as clickable when a ClickFilter hangs on it as a direct child; nothing on the
// label itself is asked.
bool Clickable(const QLabel *label) {
    for (QObject *child : label->children())
        if (dynamic_cast<ClickFilter *>(child))
            return true;
    return false;
}

// The events carry a key code but no text, so this serves for keys that act by code, such as
// Return or Ctrl+A. Typing characters goes through TypeText().
void SendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void LeftClick(QWidget *widget) {
    // The division is between integers: a width of 25 gives 12, and a width of 1 gives 0, which
    // still lies inside the label.
    const QPointF centre(widget->width() / 2, widget->height() / 2); // also a one-pixel label
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The button that caused the event is the left one, but none is held any more, so the state of
    // held buttons is empty, unlike in the press above.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Collects the entries a player could trigger, at any depth of submenu. An action that holds a
// submenu is entered and not collected itself; found is added to, never cleared.
void MenuActions(const QList<QAction *> &actions, QList<QAction *> &found) {
    for (QAction *action : actions) {
        if (QMenu *menu = action->menu())
            MenuActions(menu->actions(), found);
        else if (!action->isSeparator() && action->isEnabled() && action->isVisible())
            found << action;
    }
}

// Everything a saved game holds and more: whatever a broken file must not change.
QStringList Snapshot() {
    // Two snapshots are compared whole in Step(), so the order of the values only has to be the
    // same on each call.
    const GameState &g = Game;
    QStringList values{g.PlayerName,     g.CargoIsland, g.GangName,
                       g.ColdWeaponName, g.FirearmName, g.ConfirmQuestion};
    for (qint32 value :
         {g.Money,       g.Rating,   g.JobId,       g.StatusId,     g.Salary,
          g.Mood,        g.Day,      g.Month,       g.Year,         g.Debt,
          g.Deposit,     g.DebtDays, g.DepositDays, g.ShipType,     g.Sails,
          g.Hull,        g.Crew,     g.ItemLevel,   g.ShopChoice,   g.CargoIslandIndex,
          g.CargoReward, g.GangSize, g.GangLimit,   g.MarketVisits, g.ColdWeaponId,
          g.FirearmId})
        values << QString::number(value);
    for (bool flag : g.JobTaken)
        values << QString::number(flag);
    for (bool flag : g.StreetEventDone)
        values << QString::number(flag);
    values << QString::number(g.CargoTaken) << QString::number(g.GangExists)
           << QString::number(g.VictoryShown);
    if (Form1) {
        // Beyond the fields of the game: the pace of the main clock and the words on the main
        // window, so a refused load that altered only the screen or the speed is noticed too.
        values << QString::number(Form1->Timer1->interval());
        for (QLabel *label : Form1->findChildren<QLabel *>())
            values << label->text();
    }
    return values;
}

// The integer lines of a saved game, counted from 1.
const int integerLines[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                            14, 17, 18, 19, 20, 21, 25, 27, 28, 29, 30};
} // namespace

// Two generators, so that the number of draws the game takes does not shift the sequence of the
// player's moves. The XOR gives the second a different start from the same seed.
Player::Player(const PlayOptions &options)
    : options_(options), choices_(options.seed), gameDraws_(options.seed ^ 0x5DEECE66DULL) {
    // One filter serves the timers of all games. Being a child of the Player, it is deleted with
    // it.
    tickFilter_ = new TickFilter(firing_);
    tickFilter_->setParent(this);
}

Player::~Player() {
    // Saving under the folder's own name writes "<folder>.tri" beside the folder, as the game
    // adds its extension to any name: that file goes with the folder.
    QFile::remove(files_.path() + QStringLiteral(".tri"));
}

// Gives 0 to n - 1. For n below 1 it gives 0 and takes nothing from the generator, so code that
// indexes a list with the result must first make sure the list is not empty.
int Player::Draw(int n) {
    return n < 1 ? 0 : static_cast<int>(choices_() % static_cast<quint64>(n));
}

// Chance(15) holds for the draws 0 to 14 out of 0 to 99.
bool Player::Chance(int percent) {
    return Draw(100) < percent;
}

// Returns true when the steps ran out without a failure. The saves folder lasts through the whole
// run, so a later game can load what an earlier one saved.
bool Player::Play() {
    if (!files_.isValid()) {
        std::printf("play: no folder for saved games\n");
        return false;
    }
    WriteFarAlongSaves();
    while (!failed_ && step_ < options_.steps)
        PlayOneGame();
    // The hooks hold lambdas that captured this Player. They are replaced before it goes out of
    // scope, and only after the windows that might still call them are destroyed.
    DestroyForms();
    Hooks() = PlatformHooks{};
    return !failed_;
}

// Plays from a fresh start until the game ends, the steps run out or something fails. The timers
// are gathered after ResetGame() and get their filter before the event loop starts, so real time
// moves none of them.
void Player::PlayOneGame() {
    ResetGame();
    InstallHooks();
    timers_.clear();
    for (QWidget *window : AllForms())
        for (QTimer *timer : window->findChildren<QTimer *>()) {
            timers_ << timer;
            timer->installEventFilter(tickFilter_);
        }
    // A step timer left from the last game would start a second chain of steps beside the one
    // begun below.
    if (pendingStep_)
        killTimer(pendingStep_);
    pendingStep_ = 0;
    ++games_;
    // depth_ needs no reset here: the last exec() could return only after the moves nested in it
    // had returned, and each of them lowered depth_ on its way out.
    ending_ = false;
    topWindow_ = nullptr;
    actingWindow_.clear();
    actingMove_.clear();

    // As the program starts: the main window, then its activation asks for the name.
    Form1->show();
    // The activation is left to the first Step() instead of being called here, so that a window it
    // opens is counted in depth_ like one opened by any other move.
    startPending_ = true;
    Schedule();
    // Comes back once Step(), OnEnding() or Fail() has called exit(), which ends the nested loops
    // as well.
    QApplication::exec();

    // The program has ended: every window goes with it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
}

// Each move comes from a timer of its own: a zero timer is taken up by whichever event loop
// runs next, also the one of a window the last move opened, and unlike a queued call it is not
// run by the handlers' queue a message box works off.
void Player::Schedule() {
    pendingStep_ = startTimer(0);
}

void Player::timerEvent(QTimerEvent *event) {
    // startTimer() makes a repeating timer; killing it at once turns it into a single shot. An id
    // other than the pending one is a leftover and brings no step.
    killTimer(event->timerId());
    if (event->timerId() != pendingStep_)
        return;
    // Cleared before Step(), because Step() usually schedules the next move and stores the new id
    // here.
    pendingStep_ = 0;
    Step();
}

// Makes one move, or puts it off. It is re-entered: Act() may open a window whose loop runs the
// next Step() before this one has finished, so members can have changed once Act() returns.
void Player::Step() {
    if (failed_ || ending_)
        return;
    // ending_ is set as well, so a step timer that fires while the nested loops unwind makes no
    // move. This way out is counted neither as a death nor as another ending.
    if (step_ >= options_.steps) {
        ending_ = true;
        QCoreApplication::exit(0);
        return;
    }
    // Each window open over the game waits in an event loop of its own, inside the move that
    // opened it. With more moves under way than windows open, this runs in the loop of a window
    // that has just closed, on its way out (Windows hands out a zero timer's tick there too),
    // where no click of a player can come: the move waits for the loop below.
    if (depth_ > OpenForms().size()) {
        // Only for a moment: a loop that goes on after its window has been hidden for a while
        // is one left behind, and the move below waits in it for ever.
        if (!leftLoop_.isValid())
            leftLoop_.start();
        // leftLoop_ starts at the first put-off step and runs on through the following ones until
        // a normal step invalidates it. With one move under way and no window open, 1 > 0 leads
        // here; once that move returns, 0 > 0 no longer does.
        if (leftLoop_.elapsed() > 10000) {
            // With depth_ at 2, entry 1 names the window on which the inner move was last seen
            // waiting. waitsIn_ is sized only by steps that get further than this, so it may be
            // too short.
            const QString window = depth_ <= waitsIn_.size() ? waitsIn_[depth_ - 1] : QString();
            Fail(QStringLiteral("a move still waits in the event loop of %1, hidden for %2 s")
                     .arg(window.isEmpty() ? QStringLiteral("a window") : window)
                     .arg(leftLoop_.elapsed() / 1000));
            return;
        }
        // Tries again without raising step_ or drawing a number: how often this happens depends on
        // real time, and the run for a given seed must not.
        Schedule();
        return;
    }
    leftLoop_.invalidate();
    CheckInvariants();
    CheckWindows();
    if (failed_)
        return;
    ++step_;
    PlayProgress = step_;
    // The next move is due even if this one opens a window and waits in it: it is then made
    // on that window.
    Schedule();

    // The topmost modal window takes the player's input; without one, the move is made on the main
    // window.
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = Form1;
    ++windowsSeen_[ClassOf(window)];
    // The move below this one waits in the loop of the window on top now.
    waitsIn_.resize(depth_);
    // Only the entry of the innermost waiting move is renamed. Entries below keep the windows
    // their own moves wait on, and the resize drops those of finished moves.
    if (depth_ > 0)
        waitsIn_[depth_ - 1] = ClassOf(window);
    if (window != topWindow_) {
        // topSince_ is the step at which this window came on top. The main window is left out of
        // the stay counts below, since it may rightly be on top for long.
        topWindow_ = window;
        topSince_ = step_;
    } else if (window != Form1 && step_ - topSince_ > longestStay_) {
        longestStay_ = step_ - topSince_;
        longestStayOn_ = ClassOf(window);
    }
    // With a limit of 300, a window that came on top at step 1000 fails at step 1301, the first
    // where the difference exceeds 300.
    if (window != Form1 && step_ - topSince_ > options_.stuckLimit) {
        QStringList controls;
        // Names beginning with "qt_" belong to parts Qt builds inside its own widgets and would
        // tell a reader nothing about the window.
        for (QWidget *widget : Usable<QWidget>(window))
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                controls << widget->objectName();
        Fail(QStringLiteral("%1 stayed open through %2 moves; usable controls: %3")
                 .arg(ClassOf(window))
                 .arg(options_.stuckLimit)
                 .arg(controls.join(QLatin1Char(' '))));
        return;
    }

    // Steps nested inside Act() raise step_. If it still equals thisStep afterwards, no other move
    // was made meanwhile, and a change in the snapshot can be laid to the broken load alone.
    const qint64 thisStep = step_;
    brokenLoad_ = false;
    quietTicks_ = false;
    // Taken before every move, because only the file dialog hook, called in the middle of a move,
    // decides whether a broken file is loaded.
    const QStringList before = Snapshot();
    ++depth_;
    Act(window);
    --depth_;
    // A broken saved game is refused whole. (Only judged when nothing else happened meanwhile.)
    if (brokenLoad_ && step_ == thisStep && !ending_ && !failed_ && Snapshot() != before)
        Fail(QStringLiteral("loading a broken saved game changed the game"));
}

// Notes window and move in actingWindow_ and actingMove_, which Fail() and OnEnding() read. A
// nested move overwrites them, so they name the latest move begun, not necessarily the one that
// returns last.
void Player::Act(QWidget *window) {
    actingWindow_ = ClassOf(window);
    actingMove_.clear();
    if (startPending_) {
        startPending_ = false;
        actingMove_ = QStringLiteral("start");
        Trace(QStringLiteral("start a new game"));
        Form1->FormActivate();
        return;
    }
    // The thresholds add up: below 40 is a button (40 in 100), 40 to 47 a label (8), 48 to 59 a
    // text box (12), and 79 to 99 a tick (21). A kind the window has no control for returns false
    // and is drawn anew.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int r = Draw(100);
        bool done = false;
        if (r < 40)
            done = ClickButton(window);
        else if (r < 48)
            done = ClickLabel(window);
        else if (r < 60)
            done = TypeIntoEdit(window);
        else if (r < 68)
            done = MoveScrollBar(window);
        else if (r < 72)
            done = PickTabOrItem(window);
        else if (r < 76)
            done = UseMenu(window);
        else if (r < 78)
            done = PressKey(window);
        else if (r < 79)
            done = CloseBox(window);
        else
            done = FireTimer(window);
        if (done)
            return;
    }
    // After eight draws in vain a tick is tried once more. If no timer is running either, the step
    // passes without a move.
    FireTimer(window);
}

bool Player::ClickButton(QWidget *window) {
    const QList<QAbstractButton *> buttons = Usable<QAbstractButton>(window);
    if (buttons.isEmpty())
        return false;
    QAbstractButton *button = buttons[Draw(buttons.size())];
    actingMove_ = QStringLiteral("click ") + button->objectName();
    // Traced before the click, as the click may run a whole window's loop before it returns; in a
    // hang the last line then names the move. The button is not touched again afterwards.
    Trace(QStringLiteral("click %1 \"%2\"").arg(button->objectName(), button->text()));
    button->click();
    return true;
}

bool Player::ClickLabel(QWidget *window) {
    QList<QLabel *> labels;
    for (QLabel *label : Usable<QLabel>(window))
        if (Clickable(label))
            labels << label;
    if (labels.isEmpty())
        return false;
    QLabel *label = labels[Draw(labels.size())];
    actingMove_ = QStringLiteral("click ") + label->objectName();
    Trace(QStringLiteral("click label %1 \"%2\"").arg(label->objectName(), label->text()));
    // QLabel has no click() of its own, so the ClickFilter is given real mouse events.
    LeftClick(label);
    return true;
}

// Gives text for an edit box. Two draws of the six, 4 and 5, take a listed word, among them values
// on both sides of the 32-bit limits, stray spaces and mixed scripts.
QString Player::RandomText() {
    static const QStringList words{
        QStringLiteral(""),
        QStringLiteral("0"),
        QStringLiteral("-1"),
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("99999999999"),
        QStringLiteral(" 12"),
        QStringLiteral("12 "),
        QStringLiteral("abc"),
        QStringLiteral("1e3"),
        QStringLiteral("0x10"),
        QStringLiteral("+5"),
        QStringLiteral("Вася"),
        QStringLiteral("  Пётр"),
        QStringLiteral("Ünïcödé 😀 中文"),
        QStringLiteral("\"';--"),
        QStringLiteral("Банда №1"),
        QStringLiteral("gild-purse"),
        QStringLiteral("u-go-merry"),
        QStringLiteral("grey-hulk-of-war"),
        QStringLiteral("clear-an-owed"),
        QStringLiteral("o-be-some-lord"),
        QStringLiteral("Gild-purse"),
    };
    QString text;
    switch (Draw(6)) {
    case 0:
        text = QString::number(Draw(101));
        break;
    case 1:
        text = QString::number(Draw(100001));
        break;
    case 2:
        // Gives -1000 to 0: a draw of 0 makes -1000 and a draw of 1000 makes 0.
        text = QString::number(Draw(1001) - 1000);
        break;
    case 3:
        // One letter repeated 1 to 300 times, from U+0430 to U+044F, the small Russian letters а
        // to я.
        text = QString(Draw(300) + 1, QChar(0x0430 + Draw(32)));
        break;
    default:
        text = words[Draw(words.size())];
        break;
    }
    return text;
}

// Replaces the text of one box and remembers in given_ what the box accepted, whole and trimmed: "
// Пётр" is noted also as "Пётр". given_ is not emptied between games, since a name can return from
// a file saved in an earlier one.
bool Player::TypeIntoEdit(QWidget *window) {
    QList<QLineEdit *> edits;
    for (QLineEdit *edit : Usable<QLineEdit>(window))
        if (!edit->isReadOnly())
            edits << edit;
    if (edits.isEmpty())
        return false;
    QLineEdit *edit = edits[Draw(edits.size())];
    const QString text = RandomText();
    actingMove_ = QStringLiteral("type into ") + edit->objectName();
    Trace(QStringLiteral("type \"%1\" into %2").arg(text.left(40), edit->objectName()));
    // Cleared by keys, not by clear(), so the box goes through the same events as under a player's
    // hands.
    SendKey(edit, Qt::Key_A, Qt::ControlModifier);
    SendKey(edit, Qt::Key_Delete);
    TypeText(edit, text);
    // What the box took of it (a box's limit cuts it short) is the player's own.
    for (const QString &given : {edit->text(), edit->text().trimmed()})
        if (!given.isEmpty())
            given_ << given;
    // In the other four cases of five the text stays typed but unconfirmed, for a later move to
    // use.
    if (Chance(20))
        SendKey(edit, Qt::Key_Return);
    return true;
}

bool Player::MoveScrollBar(QWidget *window) {
    const QList<QAbstractSlider *> bars = Usable<QAbstractSlider>(window);
    if (bars.isEmpty())
        return false;
    QAbstractSlider *bar = bars[Draw(bars.size())];
    actingMove_ = QStringLiteral("scroll ") + bar->objectName();
    if (Chance(50)) {
        const int span = bar->maximum() - bar->minimum();
        // Draw(span + 1) makes the maximum reachable: a bar from 0 to 10 gets 0 to 10. A bar
        // without range stays at its minimum.
        const int value = bar->minimum() + (span > 0 ? Draw(span + 1) : 0);
        Trace(QStringLiteral("move %1 to %2").arg(bar->objectName()).arg(value));
        bar->setValue(value);
    } else {
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        // The 6 is the length of the table above and has to change with it. triggerAction() goes
        // the way of arrows and page clicks, unlike the plain setValue() in the other branch.
        const auto action = actions[Draw(6)];
        Trace(QStringLiteral("scroll %1 by action %2").arg(bar->objectName()).arg(action));
        bar->triggerAction(action);
    }
    return true;
}

bool Player::PickTabOrItem(QWidget *window) {
    const QList<QTabBar *> tabs = Usable<QTabBar>(window);
    const QList<QComboBox *> lists = Usable<QComboBox>(window);
    const int count = static_cast<int>(tabs.size() + lists.size());
    if (count == 0)
        return false;
    // One number runs over both lists: with two tab bars and one combo box, picks 0 and 1 are the
    // tab bars and pick 2 is lists[0].
    const int pick = Draw(count);
    if (pick < tabs.size()) {
        QTabBar *bar = tabs[pick];
        const int index = Draw(bar->count());
        // Also false for a bar without tabs, where Draw() gave 0. Act() then draws another kind of
        // move.
        if (!bar->isTabEnabled(index))
            return false;
        actingMove_ = QStringLiteral("tab");
        Trace(QStringLiteral("open tab \"%1\"").arg(bar->tabText(index)));
        bar->setCurrentIndex(index);
    } else {
        QComboBox *list = lists[pick - tabs.size()];
        const int index = Draw(list->count());
        actingMove_ = QStringLiteral("choose in ") + list->objectName();
        Trace(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
        list->setCurrentIndex(index);
    }
    return true;
}

bool Player::UseMenu(QWidget *window) {
    auto *main = qobject_cast<QMainWindow *>(window);
    if (!main)
        return false;
    QList<QAction *> actions;
    // menuBar() makes an empty bar where there is none, so a main window without menus ends at the
    // empty check below.
    MenuActions(main->menuBar()->actions(), actions);
    if (actions.isEmpty())
        return false;
    QAction *action = actions[Draw(actions.size())];
    actingMove_ = QStringLiteral("menu ") + action->objectName();
    Trace(QStringLiteral("menu %1 \"%2\"").arg(action->objectName(), action->text()));
    // Runs the action without popping up the menu, so no menu loop is entered.
    action->trigger();
    return true;
}

bool Player::PressKey(QWidget *window) {
    const bool escape = Chance(50);
    // Asks the window for its own focus child, which does not depend on which window the desktop
    // holds active. Without one the key goes to the window itself.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    actingMove_ = escape ? QStringLiteral("escape") : QStringLiteral("enter");
    Trace(QStringLiteral("press %1 on %2").arg(actingMove_, target->objectName()));
    SendKey(target, escape ? Qt::Key_Escape : Qt::Key_Return);
    return true;
}

bool Player::CloseBox(QWidget *window) {
    // Closing the main window ends the game; the player does that seldom.
    if (window == Form1 && !Chance(5))
        return false;
    // OnEnding() compares actingMove_ with this very word to tell a wanted ending from an
    // unexpected one. On the main window the close comes about once in 2000 draws: 1 in 100 for
    // this move, then 5 in 100.
    actingMove_ = QStringLiteral("close");
    Trace(QStringLiteral("close box of %1").arg(ClassOf(window)));
    window->close();
    return true;
}

// Lets one running timer tick, and watches the mood when it is the day clock.
bool Player::FireTimer(QWidget *window) {
    QList<QTimer *> running, own;
    for (QTimer *timer : timers_)
        if (timer->isActive()) {
            running << timer;
            // With one of four running timers belonging to the window, that one is picked in 62.5
            // of 100 cases: 50 from its own pool, and a quarter of the other 50.
            if (timer->parent() == window)
                own << timer;
        }
    // A window that waits for its own clock gets its ticks more often.
    const QList<QTimer *> &pool = (!own.isEmpty() && Chance(50)) ? own : running;
    if (pool.isEmpty())
        return false;
    QTimer *timer = pool[Draw(pool.size())];
    actingMove_ = QStringLiteral("tick");
    Trace(
        QStringLiteral("tick of %1 (%2 ms)").arg(ClassOf(timer->parent())).arg(timer->interval()));
    // Needed for the check after the tick: a mood going from 1 to 0 must have reached OnEnding(),
    // which sets ending_. The step is compared too, since moves made in a window the tick opened
    // could have lowered the mood themselves.
    const bool dayClock = timer == Form1->Timer1;
    const qint32 moodBefore = Game.Mood;
    const qint64 thisStep = step_;
    Tick(timer);
    // A day that takes the last point of mood ends the game.
    if (dayClock && moodBefore > 0 && Game.Mood <= 0 && step_ == thisStep && !ending_)
        Fail(QStringLiteral("the mood fell to %1 on a day and the game went on").arg(Game.Mood));
    return true;
}

// The only way a game clock advances: the event is sent by hand while firing_ lets it through the
// filter.
void Player::Tick(QTimer *timer) {
    ++ticks_;
    firing_ = timer;
    // QTimer ignores an event that carries another id, so the timer's own has to be given.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    // Cleared before the queued handlers run. One of them may open a window with its own loop, and
    // real timeouts of this timer must stay blocked there.
    firing_ = nullptr;
    // The game's handlers run from the event queue; run them now, within this move.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Replaces what would reach outside the test: no box or dialog waits for a person, no second
// program starts and no link opens.
void Player::InstallHooks() {
    PlatformHooks &hooks = Hooks();
    hooks.message = [this](const QString &text) { OnMessage(text); };
    // Keeps the same range as Draw() but takes from gameDraws_, leaving the player's choices
    // alone.
    hooks.random = [this](int n) {
        return n < 1 ? 0 : static_cast<int>(gameDraws_() % static_cast<quint64>(n));
    };
    // Does nothing, so the game cannot leave the sequence the seed fixed.
    hooks.randomize = [] {};
    hooks.fileDialog = [this](bool saving, const QString &, const QString &) {
        return AnswerFileDialog(saving);
    };
    hooks.startNewCopy = [] { return true; };
    hooks.openLink = [](const QString &) {};
    hooks.endProgram = [this](int code) { OnEnding(code); };
}

// Stands for a message box that is dismissed at once: the game goes on when this returns. Before
// that, a clock may tick, as it would behind an open box.
void Player::OnMessage(const QString &text) {
    ++messages_;
    // The conversion error quotes what was typed or read from a file, whatever it is.
    static const QRegularExpression conversion(QStringLiteral("^\"(.*)\" is not a whole number$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    if (options_.english && !conversion.match(text).hasMatch())
        CheckEnglish(QStringLiteral("a message"), text);
    Trace(QStringLiteral("message \"%1\"").arg(QString(text).replace('\n', " / ")));
    if (text.contains(QLatin1Char('\r')))
        Fail(QStringLiteral("a message holds a bare carriage return: %1").arg(text));
    // While the box is open, the clocks go on ticking.
    if (quietTicks_ || ending_ || failed_ || messageDepth_ >= 2 || !Chance(15))
        return;
    // Reached in about 15 of 100 messages, and not during a broken load, where a tick would change
    // the state being compared.
    QList<QTimer *> running;
    for (QTimer *timer : timers_)
        if (timer->isActive())
            running << timer;
    if (running.isEmpty())
        return;
    // A tick may bring up another message, which comes back here. The depth stops this at two
    // ticks inside one another.
    ++messageDepth_;
    QTimer *timer = running[Draw(running.size())];
    Trace(QStringLiteral("tick inside the message, of %1").arg(ClassOf(timer->parent())));
    Tick(timer);
    --messageDepth_;
}

void Player::OnEnding(int code) {
    // Only the first ending counts. After a failure ending_ is set already, so the unwinding is
    // not taken for an ending either.
    if (ending_)
        return;
    Trace(QStringLiteral("the program ends with %1").arg(code));
    // An ending is expected in two cases: the mood is at 0 or below, or the latest move was made
    // where the player can ask for the end. Anything else fails the run.
    const bool dead = Game.Mood <= 0;
    const bool asked = actingWindow_ == QLatin1String("TForm26") ||
                       actingWindow_ == QLatin1String("TForm24") ||
                       (actingWindow_ == QLatin1String("TForm1") && actingMove_ == "close");
    if (dead)
        ++deaths_;
    else
        ++otherEndings_;
    if (!dead && !asked)
        Fail(QStringLiteral("the program ended with mood %1 after \"%2\" on %3")
                 .arg(Game.Mood)
                 .arg(actingMove_, actingWindow_));
    // The hook returns to the game code that called it, and that code still runs on until the
    // loops unwind. ending_ keeps further steps from being made meanwhile.
    ending_ = true;
    QCoreApplication::exit(code);
}

// Of ten draws, 0 cancels, 1 names a missing folder and 2 the folder itself. When saving, 3 to 9
// give a usable name; when loading, 3 to 5 give a broken file and 6 to 9 a good one.
QString Player::AnswerFileDialog(bool saving) {
    const QString folder = files_.path();
    const int r = Draw(10);
    QString answer;
    if (r == 0)
        answer = QString(); // cancel
    else if (r == 1)
        answer = folder + QStringLiteral("/нет такой папки/игра.tri");
    else if (r == 2)
        answer = folder;
    else if (saving) {
        static const QStringList names{QStringLiteral("игра"), QStringLiteral("game.tri"),
                                       QStringLiteral("  пробел"), QStringLiteral("GAME.TRI")};
        // Counts only answers with a usable name, not the cancelled or impossible ones above.
        ++saves_;
        answer = folder + QLatin1Char('/') + names[Draw(names.size())];
    } else if (r < 6) {
        // Tells Step() to compare the snapshots after this move; quietTicks_ keeps OnMessage()
        // from ticking a clock inside the message about the file.
        brokenLoad_ = true;
        quietTicks_ = true;
        ++brokenLoads_;
        answer = BrokenSaveFile();
    } else {
        // The pattern ignores letter case, so GAME.TRI is found as well. Sorting by name gives a
        // drawn index the same file in a replay.
        const QStringList saved =
            QDir(folder).entryList({QStringLiteral("*.tri")}, QDir::Files, QDir::Name);
        QStringList good;
        for (const QString &name : saved)
            if (!name.startsWith(QLatin1String("broken")))
                good << name;
        // With no good file the answer stays empty, the same as a cancel.
        if (!good.isEmpty()) {
            ++goodLoads_;
            answer = folder + QLatin1Char('/') + good[Draw(good.size())];
        }
    }
    // Only the part after the folder is printed, as the folder's path is not fixed by the seed.
    Trace(QStringLiteral("%1 dialog answered \"%2\"")
              .arg(saving ? "save" : "open", answer.mid(folder.size())));
    return answer;
}

// Two games a player could have saved far along, so loading them reaches the sea and the
// victory that a random player seldom lives to see: a frigate with her crew, and the best ship
// with a gang of seven and the money.
void Player::WriteFarAlongSaves() {
    // Each list is a saved game line by line, 32 lines, told apart by position alone: leaving one
    // out would shift all that follow.
    const QList<QStringList> games{
        {"Капитан", "60000", "28",  "4",    "4",    "200",  "4",         "40",
         "9",       "100",   "100", "1000", "0",    "0",    "",          "123",
         "0",       "2000",  "0",   "0",    "0",    "",     "",          "",
         "2",       "begin", "12",  "4",    "1646", "3000", "Посыльный", "Быстрый"},
        {"Адмирал", "150000", "30",   "5",       "5",           "500",     "4",   "100", "17",
         "0",       "100",    "2000", "0",       "0",           "",        "123", "0",   "5000",
         "7",       "6",      "6",    "Семёрка", "Меч Ричарда", "АК - 47", "3",   "var", "5",
         "3",       "1646",   "1500", "Купец",   "Бизнес-мэн"},
    };
    const QStringList names{QStringLiteral("фрегат.tri"), QStringLiteral("победа.tri")};
    for (int i = 0; i < games.size(); ++i) {
        QFile file(files_.filePath(names[i]));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        for (const QString &line : games[i])
            file.write(ToCp1251(line) + "\r\n");
        // The player's and the gang's names are his own; every other word there is the game's
        // and shows translated.
        for (const int nameLine : {0, 21})
            if (!games[i][nameLine].isEmpty())
                given_ << games[i][nameLine];
    }
}

// Builds a damaged save and returns its path. One draw of four decides the damage: an empty file,
// noise, a cut, or one bad number.
QString Player::BrokenSaveFile() {
    // Start from a game the program saved, or from a fresh game's lines.
    QList<QByteArray> lines;
    // Broken files lie in the same folder; the pattern passes names that do not begin with
    // "broken", so damage is done to a good save and not piled on older damage.
    const QStringList saved = QDir(files_.path())
                                  .entryList({QStringLiteral("*.tri")}, QDir::Files, QDir::Name)
                                  .filter(QRegularExpression(QStringLiteral("^(?!broken)")));
    QFile source(saved.isEmpty() ? QString() : files_.filePath(saved[Draw(saved.size())]));
    if (!saved.isEmpty() && source.open(QIODevice::ReadOnly))
        lines = source.readAll().split('\n');
    // Too short or not readable: use the built-in lines, which make exactly 32, the name, 29 from
    // the table and two more.
    if (lines.size() < 32) {
        lines.clear();
        const char *fresh[] = {"0", "15", "0", "0", "0",     "0", "0", "0",    "0",   "0",
                               "0", "0",  "0", "",  "123",   "0", "0", "0",    "0",   "0",
                               "",  "",   "",  "0", "begin", "1", "1", "1645", "6000"};
        lines << ToCp1251(QStringLiteral("Аноним"));
        for (const char *line : fresh)
            lines << QByteArray(line);
        lines << ToCp1251(QStringLiteral("Безработный")) << ToCp1251(QStringLiteral("Попрошайка"));
    }
    // Splitting at '\n' leaves the '\r' behind. It goes here because "\r\n" is added again on
    // writing.
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // A file that ends in a line break splits into one empty piece more than it has lines; 33
    // pieces become 32.
    while (lines.size() > 32)
        lines.removeLast();

    QByteArray bytes;
    switch (Draw(4)) {
    case 0: // nothing at all
        break;
    case 1: // noise on one line
        for (int i = Draw(500) + 1; i > 0; --i) {
            char c = static_cast<char>(Draw(256));
            // A line break in the noise would make several lines of it, so it becomes an x.
            bytes += (c == '\r' || c == '\n') ? 'x' : c;
        }
        break;
    case 2: { // cut short before the year
        const int kept = Draw(29);
        for (int i = 0; i < kept; ++i)
            bytes += lines[i] + "\r\n";
        break;
    }
    default: { // a number that is not one
        static const char *garbage[] = {"",    "abc", "1 2", "12a", "99999999999999999999",
                                        "--5", "-",   "1.5", "١٢"};
        // The table counts lines from 1 and the list from 0: entry 2 is lines[1], and the last
        // entry, 30, is lines[29], inside the 32.
        const int line = integerLines[Draw(std::size(integerLines))] - 1;
        lines[line] = garbage[Draw(std::size(garbage))];
        for (const QByteArray &l : lines)
            bytes += l + "\r\n";
    }
    }
    // Three names are used over and over, each write replacing the old content. The "broken"
    // prefix is what AnswerFileDialog() and the pattern above go by.
    const QString path = files_.filePath(QStringLiteral("broken%1.tri").arg(Draw(3)));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// Runs before the next move is chosen, while actingWindow_ and actingMove_ still name the previous
// one, so a failure report points at the latest move begun.
void Player::CheckInvariants() {
    const GameState &g = Game;
    auto require = [this](bool holds, const QString &what) {
        if (!holds && !failed_)
            Fail(what);
    };
    require(g.JobId == g.StatusId,
            QStringLiteral("JobId %1 differs from StatusId %2").arg(g.JobId).arg(g.StatusId));
    require(g.JobId >= 0 && g.JobId <= 5, QStringLiteral("JobId %1").arg(g.JobId));
    require(g.Sails >= 0 && g.Sails <= 100, QStringLiteral("Sails %1").arg(g.Sails));
    require(g.Hull >= 0 && g.Hull <= 100, QStringLiteral("Hull %1").arg(g.Hull));
    require(g.ShipType >= 0 && g.ShipType <= 17, QStringLiteral("ShipType %1").arg(g.ShipType));
    require(g.Crew >= 0, QStringLiteral("Crew %1").arg(g.Crew));
    // A list and not a range: sizes 1 and 6 are failures too.
    require(QList<qint32>{0, 2, 3, 4, 5, 7}.contains(g.GangSize),
            QStringLiteral("GangSize %1").arg(g.GangSize));
    require(g.ItemLevel >= 0 && g.ItemLevel <= 4, QStringLiteral("ItemLevel %1").arg(g.ItemLevel));
    // While Year is 0, day and month are not judged. Otherwise months have at most 30 days here.
    if (g.Year != 0) {
        require(g.Day >= 1 && g.Day <= 30, QStringLiteral("Day %1").arg(g.Day));
        require(g.Month >= 1 && g.Month <= 12, QStringLiteral("Month %1").arg(g.Month));
    }
}

// The main window is not among these: CheckWindows() demands an empty list at depth 0, while the
// main window is showing. Step() compares the length with depth_.
QList<QWidget *> Player::OpenForms() {
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(window) && window->isVisible())
            open << window;
    return open;
}

void Player::CheckWindows() {
    const QList<QWidget *> open = OpenForms();
    QStringList names;
    for (QWidget *window : open)
        names << ClassOf(window);
    // Three rules, the first one broken being reported: the main window stays visible, an open
    // form needs a move waiting for it, and with forms open one of them is the active modal
    // window.
    if (!Form1->isVisible())
        Fail(QStringLiteral("the main window is gone while the game goes on"));
    else if (depth_ == 0 && !open.isEmpty())
        Fail(QStringLiteral("open with nothing waiting for them: %1").arg(names.join(' ')));
    else if (!open.isEmpty() && !open.contains(QApplication::activeModalWidget()))
        Fail(QStringLiteral("open, but none of them modal on top: %1").arg(names.join(' ')));
    for (QWidget *window : open)
        if (window->windowModality() == Qt::NonModal && !failed_)
            Fail(QStringLiteral("%1 is open without being modal").arg(ClassOf(window)));
    // The main window is read also when forms cover it, since its words remain on the screen.
    if (options_.english) {
        CheckEnglishWindow(Form1);
        for (QWidget *window : open)
            CheckEnglishWindow(window);
    }
}

void Player::CheckEnglish(const QString &where, const QString &text) {
    if (failed_ || !HasCyrillic(text))
        return;
    // What the player gave shows as it was given, and only a whole one is his: a word that
    // merely holds it, or a piece of it, is the game's.
    QString rest = text;
    // With "Вася" given, "Вася" followed by a comma is removed, but "Васян" stays, as a letter
    // follows. escape() is needed because typed text may hold characters that mean something in a
    // pattern.
    for (const QString &given : given_)
        rest.remove(QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])")
                                           .arg(QRegularExpression::escape(given))));
    if (HasCyrillic(rest))
        Fail(QStringLiteral("Russian in the English game, %1: %2").arg(where, text));
}

void Player::CheckEnglishWindow(QWidget *window) {
    CheckEnglish(ClassOf(window) + QStringLiteral(" caption"), window->windowTitle());
    // Disabled controls are read too, unlike in Usable(): their words show even when they cannot
    // be used.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window))
            CheckEnglish(ClassOf(window) + QLatin1Char(' ') + label->objectName(), label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window))
            CheckEnglish(ClassOf(window) + QLatin1Char(' ') + button->objectName(), button->text());
}

void Player::Fail(const QString &what) {
    // The first failure is the one reported; later ones may only follow from it.
    if (failed_)
        return;
    failed_ = true;
    std::printf("play: FAILED at step %lld (seed %llu, window %s, move \"%s\"): %s\n", step_,
                static_cast<unsigned long long>(options_.seed), qPrintable(actingWindow_),
                qPrintable(actingMove_), qPrintable(what));
    // The trace starts 50 steps earlier: a failure at step 1234 prints 1184, one at step 20 prints
    // 0.
    std::printf("play: replay with --seed %llu --steps %lld --trace-from %lld\n",
                static_cast<unsigned long long>(options_.seed), step_, qMax<qint64>(0, step_ - 50));
    std::fflush(stdout);
    // Stops further steps while exit() unwinds the loops. Play() then sees failed_ and starts no
    // new game.
    ending_ = true;
    QCoreApplication::exit(1);
}

void Player::Trace(const QString &what) {
    // A negative traceFrom turns tracing off. The flush after each line keeps the last one
    // readable if the run is aborted.
    if (options_.traceFrom >= 0 && step_ >= options_.traceFrom) {
        std::printf("step %lld [%s] %s\n", step_, qPrintable(actingWindow_), qPrintable(what));
        std::fflush(stdout);
    }
}

QString Player::Summary() const {
    QStringList seen;
    for (const auto &[name, count] : windowsSeen_)
        seen << QStringLiteral("%1 %2").arg(name).arg(count);
    // Each arg() call fills the lowest-numbered marker left, so the calls below have to stay in
    // the order of the numbers.
    return QStringLiteral("%1 steps done, seed %2; %3 games (%4 deaths, %5 other endings), "
                          "%6 ticks, %7 messages, %8 saves, %9 good loads, %10 broken loads\n"
                          "play: moves made on each window: %11\n"
                          "play: the longest stay on one window: %12 moves on %13")
        .arg(step_)
        .arg(options_.seed)
        .arg(games_)
        .arg(deaths_)
        .arg(otherEndings_)
        .arg(ticks_)
        .arg(messages_)
        .arg(saves_)
        .arg(goodLoads_)
        .arg(brokenLoads_)
        .arg(seen.join(QStringLiteral(", ")))
        .arg(longestStay_)
        .arg(longestStayOn_.isEmpty() ? QStringLiteral("none") : longestStayOn_);
}
