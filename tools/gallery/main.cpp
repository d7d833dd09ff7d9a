// Draws every window of the game to PNG, each opened the way the player opens it, in a game that
// has come some way: a brig with her crew, a gang of three, money in the chest.
//   cmake --build build --target gallery
//   QT_QPA_PLATFORM=offscreen build/tools/gallery/gallery docs/gallery --language ru gallery
//   QT_QPA_PLATFORM=offscreen build/tools/gallery/gallery docs/gallery/en --language en gallery/en
// Writes <folder>/TForm01.png .. TForm26.png for the windows the game has (TForm11-1.png ..
// for each page of a notebook), and prints the table of them for docs/gallery.md, the pictures
// named by the path given after the language (the folder itself when none is given).
#include "app/forms.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "desktop/form.h"
#include "desktop/looks.h"
#include "desktop/platform.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {
bool english = false;

// The names the player types: a Russian player's, or an English one's.
QString Typed(const char *text) {
    const QString russian = QString::fromUtf8(text);
    if (!english)
        return russian;
    if (russian == QStringLiteral("Джек Воробей"))
        return QStringLiteral("Jack Sparrow");
    if (russian == QStringLiteral("Чёрная метка"))
        return QStringLiteral("Black Spot");
    return russian;
}

QString ClassOf(const QObject *object) {
    return QString::fromLatin1(object->metaObject()->className());
}

// The game's clocks stand still while the pictures are taken; a window that should show a
// few ticks gets them from FireOwnTimers.
class StillClocks : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::Timer && !letThrough;
    }

public:
    bool letThrough = false;
};
StillClocks *stillClocks = nullptr;

void FireOwnTimers(QWidget *window, int ticks) {
    for (int i = 0; i < ticks; ++i)
        for (QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive() && timer->parent() == window) {
                stillClocks->letThrough = true;
                QTimerEvent event(timer->timerId());
                QCoreApplication::sendEvent(timer, &event);
                stillClocks->letThrough = false;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            }
}

// A game some weeks old: a job, a brig with crew, a gang of three with weapons, money in
// the chest and with the moneylender; the status panel written as the game writes it.
void SetUpGame() {
    Game.PlayerName = Typed("Джек Воробей");
    Game.Money = 12500;
    Game.Rating = 85;
    Game.JobId = Game.StatusId = 3;
    Game.Salary = SalaryForJob(3);
    Game.Mood = 24;
    Game.Day = 17;
    Game.Month = 6;
    Game.Year = 1647;
    Game.Debt = 400;
    Game.Deposit = 1500;
    Game.ShipType = 5;
    Game.Sails = 85;
    Game.Hull = 90;
    Game.Crew = 45;
    Game.ItemLevel = 3;
    Game.GangExists = true;
    Game.GangSize = 3;
    Game.GangName = Typed("Чёрная метка");
    Game.GangLimit = 3;
    Game.MarketVisits = 4;
    Game.ColdWeaponId = 2;
    Game.ColdWeaponName = QStringLiteral("Кинжал");
    Game.FirearmId = 2;
    Game.FirearmName = QStringLiteral("Обычный мушкет");
    Game.JobTaken = {true, true, true, false, false};

    Form1->ShowPlayerName();
    Form1->ShowJob();
    Form1->Label21->setText(Piastres(Game.Money));
    Form1->Label22->setText(QString::number(Game.Rating));
    Form1->Label23->setText(MoodWord(Game.Mood));
    Form1->Label24->setText(ShipWord(Game.ShipType));
    Form1->Label25->setText(Percent(Game.Sails));
    Form1->Label26->setText(Percent(Game.Hull));
    Form1->Label27->setText(QString::number(Game.Crew));
    Form1->Label28->setText(Piastres(Game.Money));
    Form1->Label29->setText(Piastres(Game.Debt));
    Form1->Label30->setText(Piastres(Game.Deposit));
    Form1->ShowDate();
    Form1->SetSpeed(3000);
    Form1->ApplySeaRule();
}

// One move of the player on the window of that class: press the named control, type the text
// into it (a scroll bar moves to that number, or halfway to its end), or with no control let
// the window's own clocks tick once.
struct Move {
    Move(const char *window, const char *control, const char *text = nullptr)
        : window(window), control(control), text(text) {}
    const char *window;
    const char *control;
    const char *text;
};

struct Route {
    Route(QList<Move> moves = {}, int ticks = 1, std::function<void()> prepare = {})
        : moves(std::move(moves)), ticks(ticks), prepare(std::move(prepare)) {}
    QList<Move> moves;
    int ticks;                     // own clock ticks before the picture (the refreshers)
    std::function<void()> prepare; // a change to the game that suits this window
};

// How the player reaches each window and what he does there before the picture. A route that
// does not start on the main window is walked on the window opened directly.
const std::map<QString, Route> &Routes() {
    static const std::map<QString, Route> routes{
        {"TForm2", {{{"TForm1", "Button1"}}}},
        {"TForm3", {{{"TForm1", "Button2"}, {"TForm3", "Button7"}}, 1, [] { Game.ItemLevel = 2; }}},
        {"TForm4", {{{"TForm1", "Button3"}}}},
        {"TForm5", {{{"TForm1", "Button4"}}}},
        {"TForm6", {{{"TForm1", "Button5"}}}},
        {"TForm7", {{{"TForm1", "Button4"}, {"TForm5", "Button5"}, {"TForm7", "Edit1", "150"}}}},
        {"TForm8", {{{"TForm1", "Button5"}, {"TForm6", "Button3"}}}},
        {"TForm9",
         {{{"TForm1", "Button3"},
           {"TForm4", "Button1"},
           {"TForm10", "Button10"},
           {"TForm9", "Button8"}},
          1,
          [] { Game.Money = 3000000; }}},
        {"TForm10", {{{"TForm1", "Button3"}, {"TForm4", "Button1"}}}},
        {"TForm11", {{{"TForm1", "Button6"}}}},
        {"TForm12",
         {{{"TForm1", "Button6"}, {"TForm11", "Button14"}, {"TForm12", "Edit1", "Чёрная метка"}},
          1,
          [] {
              Game.GangExists = false;
              Game.GangSize = 0;
              Game.GangName.clear();
          }}},
        {"TForm13",
         {{{"TForm1", "Button6"}, {"TForm11", "Button16"}},
          7,
          [] { Game.JobId = Game.StatusId = 5; }}},
        {"TForm14", {{{"TForm1", "Button6"}, {"TForm11", "Button17"}}, 3}},
        {"TForm15",
         {{{"TForm1", "Button3"}, {"TForm4", "Button4"}, {"TForm15", "ScrollBar1"}},
          1,
          [] { Game.Crew = 20; }}},
        {"TForm16",
         {{{"TForm1", "Button3"}, {"TForm4", "Button5"}, {"TForm16", "ScrollBar1", "15"}}}},
        {"TForm17",
         {{{"TForm1", "Button3"},
           {"TForm4", "Button3"},
           {"TForm17", "ScrollBar1", "100"},
           {"TForm17", "ScrollBar2", "100"}}}},
        {"TForm18", {{{"TForm1", "N9"}}}},
        {"TForm19",
         {{{"TForm1", "Button7"}, {"TForm19", "Button2"}},
          14,
          [] {
              Game.CargoTaken = true;
              Game.CargoIsland = QStringLiteral("о. Черноблево");
              Game.CargoIslandIndex = 1;
              Game.CargoReward = 600;
          }}},
        {"TForm21", {{{"TForm1", "N8"}}}},
        {"TForm22", {{{"TForm22", "Edit1", "Джек Воробей"}}}},
        {"TForm23", {{{"TForm1", "Label34"}, {"TForm23", "Edit1", "gild-purse"}}}},
        {"TForm25", {{{"TForm1", "N7"}}}},
        {"TForm26", {{{"TForm1", "hr1"}}}},
    };
    return routes;
}

void Activate(QObject *control, const char *text) {
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(Typed(text ? text : ""));
    } else if (auto *bar = qobject_cast<QAbstractSlider *>(control)) {
        bar->setValue(text ? QString::fromUtf8(text).toInt() : (bar->value() + bar->maximum()) / 2);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->click();
    } else if (auto *action = qobject_cast<QAction *>(control)) {
        action->trigger();
    } else if (auto *widget = qobject_cast<QWidget *>(control)) {
        const QPointF centre(widget->width() / 2, widget->height() / 2); // also a one-pixel label
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
}

QWidget *Top() {
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : Form1;
}

void CloseDownTo(QWidget *below) {
    for (QWidget *modal = QApplication::activeModalWidget(); modal && modal != below;
         modal = QApplication::activeModalWidget()) {
        if (auto *form = qobject_cast<Form *>(modal))
            form->Close();
        else
            modal->hide();
    }
}

// Makes the moves from the i-th on; the last one leaves the wanted window on top, and take
// draws it. Every window opened on the way is closed again.
bool Walk(const Route &route, int i, const QString &wanted,
          const std::function<void(QWidget *)> &take) {
    QWidget *top = Top();
    if (i == route.moves.size()) {
        if (ClassOf(top) != wanted)
            return false;
        FireOwnTimers(top, route.ticks);
        if (!top->isVisible())
            return false;
        take(top);
        return true;
    }
    const Move &move = route.moves[i];
    if (ClassOf(top) != QLatin1String(move.window))
        return false;
    if (!move.control) {
        FireOwnTimers(top, 1);
        return Walk(route, i + 1, wanted, take);
    }
    QObject *control = top->findChild<QObject *>(QString::fromLatin1(move.control));
    if (!control)
        return false;
    bool opened = false;
    bool found = false;
    QTimer inside; // fires in the window the move opens
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (Top() == top)
            return;
        opened = true;
        // The refreshers run all the time in the game: let them catch up with the window.
        FireOwnTimers(Top(), 1);
        found = Walk(route, i + 1, wanted, take);
        CloseDownTo(top == Form1 ? nullptr : top);
    });
    inside.start(0);
    Activate(control, move.text);
    inside.stop();
    // A move that opens no window goes on with the next one on the same window.
    if (!opened && Top() == top)
        return Walk(route, i + 1, wanted, take);
    return found;
}

// Opens the window straight away, as its opener would, and walks its route there.
bool OpenDirectly(Form *form, const Route &route, const std::function<void(QWidget *)> &take) {
    bool found = false;
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == form) {
            const bool startsHere =
                !route.moves.isEmpty() && ClassOf(form) == QLatin1String(route.moves[0].window);
            found = Walk(startsHere ? route : Route({}, route.ticks), 0, ClassOf(form), take);
        }
        CloseDownTo(nullptr);
    });
    inside.start(0);
    form->ShowModal();
    inside.stop();
    return found;
}

void FreshGame() {
    DestroyForms();
    Game = GameState{};
    CreateForms();
    for (QWidget *window : AllForms())
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->installEventFilter(stillClocks);
    SetUpGame();
    Form1->show();
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    KeepStandardIcons();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    english = argc > 3 && QByteArray(argv[2]) == "--language" && QByteArray(argv[3]) == "en";
    SetGameLanguage(english ? QStringLiteral("en") : QStringLiteral("ru"));
    const QString shown = argc > 4 ? QString::fromLocal8Bit(argv[4]) : folder;
    QDir().mkpath(folder);

    StillClocks clocks;
    stillClocks = &clocks;
    QString opening;
    Hooks().message = [&](const QString &text) {
        std::fprintf(stderr, "gallery: %s says \"%s\"\n", qPrintable(opening), qPrintable(text));
    };
    // The same draws every time, so the pictures change only when the windows do.
    std::mt19937 draws(1645);
    Hooks().random = [&](int n) {
        return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(draws);
    };
    Hooks().randomize = [] {};
    Hooks().fileDialog = [](bool, const QString &, const QString &) { return QString(); };
    Hooks().startNewCopy = [] { return true; };
    Hooks().openLink = [](const QString &) {};
    Hooks().endProgram = [](int) {};

    CreateForms();
    QStringList names;
    for (QWidget *window : AllForms())
        names << ClassOf(window);

    // The English captions, given beside the Russian ones.
    QTranslator toEnglish;
    if (!english && !toEnglish.load(QStringLiteral(":/i18n/tritonia_en.qm"))) {
        std::fprintf(stderr, "gallery: the English translation is missing\n");
        return 1;
    }
    std::printf("| window | picture |\n|---|---|\n");
    for (const QString &name : names) {
        opening = name;
        FreshGame();
        const auto route = Routes().find(name);
        if (route != Routes().end() && route->second.prepare)
            route->second.prepare();

        const QString stem = QStringLiteral("%1/TForm%2")
                                 .arg(folder)
                                 .arg(name.mid(5).toInt(), 2, 10, QLatin1Char('0'));
        QString title;
        QStringList files;
        // A window with a notebook is drawn once for each of its pages.
        const auto take = [&](QWidget *window) {
            title = window->windowTitle();
            QTabWidget *notebook = window->findChild<QTabWidget *>();
            if (!notebook) {
                files << stem + QStringLiteral(".png");
                window->grab().save(files.last());
                return;
            }
            const int shown = notebook->currentIndex();
            for (int page = 0; page < notebook->count(); ++page) {
                notebook->setCurrentIndex(page);
                files << stem + QStringLiteral("-%1.png").arg(page + 1);
                window->grab().save(files.last());
            }
            notebook->setCurrentIndex(shown);
        };
        QWidget *window = nullptr;
        for (QWidget *w : AllForms())
            if (ClassOf(w) == name)
                window = w;

        const Route &way = route != Routes().end() ? route->second : Route();
        bool taken = false;
        if (window == Form1) {
            take(Form1);
            taken = true;
        } else if (!way.moves.isEmpty() && QLatin1String(way.moves[0].window) == "TForm1") {
            taken = Walk(way, 0, name, take);
        }
        if (!taken && window != Form1)
            taken = OpenDirectly(static_cast<Form *>(window), way, take);
        if (!taken) {
            std::fprintf(stderr, "gallery: %s did not stay open; drawn as made\n",
                         qPrintable(name));
            take(window);
        }
        Form1->hide();
        QStringList pictures;
        for (const QString &picture : files)
            pictures
                << QStringLiteral("![%1](%2)").arg(name, QString(picture).replace(folder, shown));
        // The caption in English, in double quotes; the Russian one after it, in brackets.
        QString caption;
        if (!title.isEmpty()) {
            const QString inEnglish =
                english ? title : toEnglish.translate(qPrintable(name), qPrintable(title));
            caption = QStringLiteral("\"%1\"").arg(inEnglish.isEmpty() ? title : inEnglish);
            if (!english)
                caption += QStringLiteral(" (%1)").arg(title);
        }
        std::printf("| `%s` %s | %s |\n", qPrintable(name), qPrintable(caption),
                    qPrintable(pictures.join(QLatin1Char(' '))));
    }
    DestroyForms();
    return 0;
}
