// The game itself, started as the player starts it, for the benchmark.
//   bench_game startup   creates every window, paints the main window and the name dialog, ends
//   bench_game idle N    plays a new game at speed 4x for N seconds with every timer running
//   bench_game respond R [cold]  times every answer of the answers list, in turn R of the run;
//                        cold: the game before its windows and dialogs were readied while the
//                              player names himself and before its style kept the standard icons
#include "app/forms.h"
#include "app/main_window.h"
#include "bench/answer.h"
#include "bench/measure.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "core/words.h"
#include "desktop/form.h"
#include "desktop/platform.h"
#include "entertainment/entertainment_hall.h"
#include "market/crime_story.h"
#include "market/market.h"
#include "menu/about.h"
#include "menu/code_window.h"
#include "menu/confirmation.h"
#include "menu/help.h"
#include "menu/name_dialog.h"
#include "menu/options.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "shipyard/purchase.h"
#include "shipyard/shipyard.h"
#include "town/job_office.h"
#include "town/shop.h"

#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <cstring>
#include <random>

namespace {
int WindowsCreated() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(widget) || widget == Form1)
            ++count;
    return count;
}

using bench::Click;

// The draw the next Random() gives, or -1 for the generator's own.
int scriptedDraw = -1;

// A game some weeks old, as the gallery draws it: a brig with crew, a gang of three with
// weapons, money enough for any ship; the status panel written as the game writes it. The day
// clock stands still, so no day passes but the ones timed.
void SetUpGame() {
    Game.PlayerName = QStringLiteral("Бенч");
    Game.Money = 3000000;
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
    // Been to the market before: a visit keeps the gang (the very first one disbands it).
    Game.MarketVisits = 1;
    Game.GangSize = 3;
    Game.GangName = QStringLiteral("Чёрная метка");
    Game.GangLimit = 3;
    Game.ColdWeaponId = 2;
    Game.ColdWeaponName = QStringLiteral("Кинжал");
    Game.FirearmId = 2;
    Game.FirearmName = QStringLiteral("Обычный мушкет");
    Game.JobTaken = {true, true, true, false, false};
    Game.StreetEventDone.fill(false);
    Game.CargoTaken = false;
    Form1->ShowPlayerName();
    Form1->ShowDate();
    Form1->ShowJob();
    Form1->ShowRating();
    Form1->ShowMoney();
    Form1->ShowAccounts();
    Form1->Label23->setText(MoodWord(Game.Mood));
    Form1->Label24->setText(ShipWord(Game.ShipType));
    Form1->Label25->setText(Percent(Game.Sails));
    Form1->Label26->setText(Percent(Game.Hull));
    Form1->Label27->setText(QString::number(Game.Crew));
    Form1->ApplySeaRule();
    Form1->SetClockRunning(false);
}

// The OK of the message box on top, clicked.
void PressOk() {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        Click(box->button(QMessageBox::Ok));
}

void CloseEverything(QWidget *modal) {
    if (auto *form = qobject_cast<Form *>(modal))
        form->Close();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->hide();
}

// Every answer the benchmark times: the doors, every window a button or the menu opens, a
// message box, the file dialogs and the answers that write many labels at once.
QList<bench::Answer> Answers(const QString &savedGame) {
    using Step = std::function<void()>;
    auto opens = [](QString name, QList<Step> route, Step input) {
        return bench::Answer{std::move(name), {}, std::move(route), std::move(input), {}, true};
    };
    QList<bench::Answer> answers{
        opens("door: job office", {}, [] { Click(Form1->Button1); }),
        opens("door: shop", {}, [] { Click(Form1->Button2); }),
        opens("door: shipyard", {}, [] { Click(Form1->Button3); }),
        opens("door: entertainment", {}, [] { Click(Form1->Button4); }),
        opens("door: moneylender", {}, [] { Click(Form1->Button5); }),
        opens("door: market", {}, [] { Click(Form1->Button6); }),
        opens("door: sea", {}, [] { Click(Form1->Button7); }),
        opens("menu: new game", {}, [] { Form1->N2->trigger(); }),
        opens("menu: exit", {}, [] { Form1->hr1->trigger(); }),
        opens("menu: options", {}, [] { Form1->N7->trigger(); }),
        opens("menu: help", {}, [] { Form1->N8->trigger(); }),
        opens("menu: about", {}, [] { Form1->N9->trigger(); }),
        opens("menu: save dialog", {}, [] { Form1->N3->trigger(); }),
        opens("menu: load dialog", {}, [] { Form1->N4->trigger(); }),
        opens("label: code window", {}, [] { Click(Form1->Label34); }),
        opens("shop: cargo offer", {[] { Click(Form1->Button2); }}, [] { Click(Form3->Button1); }),
        opens("shipyard: purchase", {[] { Click(Form1->Button3); }}, [] { Click(Form4->Button1); }),
        opens("purchase: unique ships",
              {[] { Click(Form1->Button3); }, [] { Click(Form4->Button1); }},
              [] { Click(Form10->Button10); }),
        opens("shipyard: repair", {[] { Click(Form1->Button3); }}, [] { Click(Form4->Button3); }),
        opens("shipyard: hiring", {[] { Click(Form1->Button3); }}, [] { Click(Form4->Button4); }),
        opens("shipyard: dismissal", {[] { Click(Form1->Button3); }},
              [] { Click(Form4->Button5); }),
        opens("entertainment: bet", {[] { Click(Form1->Button4); }}, [] { Click(Form5->Button5); }),
        opens("moneylender: amount", {[] { Click(Form1->Button5); }},
              [] { Click(Form6->Button3); }),
        opens("market: recruit search", {[] { Click(Form1->Button6); }},
              [] { Click(Form11->Button16); }),
        opens("market: crime", {[] { Click(Form1->Button6); }}, [] { Click(Form11->Button17); }),
        // The job the player is not up to: the refusal.
        opens("message box (job refused)", {[] { Click(Form1->Button1); }},
              [] { Click(Form2->Button5); }),
    };

    bench::Answer gang = opens("market: gang name", {[] { Click(Form1->Button6); }},
                               [] { Click(Form11->Button14); });
    gang.prepare = [] {
        Game.GangExists = false;
        Game.GangSize = 0;
        Game.GangName.clear();
    };
    answers.append(gang);

    // A day: the panel rewritten at once.
    bench::Answer day{"day tick",
                      {},
                      {},
                      [] {
                          scriptedDraw = 100;
                          Form1->Timer1Timer();
                      },
                      [] { return QList<QWidget *>{Form1}; },
                      false};
    answers.append(day);

    // A day with the purse found in the market: the new date and its message; the panel is
    // rewritten when the player has read it.
    bench::Answer street = opens("day tick with a street event", {}, [] {
        scriptedDraw = 1;
        Form1->Timer1Timer();
    });
    street.windows = [] { return QList<QWidget *>{Form1}; };
    answers.append(street);
    answers.append(bench::Answer{"street event's message read (OK)",
                                 {},
                                 {[] {
                                     scriptedDraw = 1;
                                     Form1->Timer1Timer();
                                 }},
                                 PressOk,
                                 [] { return QList<QWidget *>{Form1}; },
                                 false});

    // The saved game read back: the message that it was loaded, then, when the player has read
    // it, the panel rewritten.
    auto load = [savedGame] {
        Hooks().fileDialog = [savedGame](bool, const QString &, const QString &) {
            return savedGame;
        };
        Form1->N4->trigger();
    };
    answers.append(opens("loading a saved game", {}, load));
    answers.append(bench::Answer{"saved game's message read (OK)",
                                 {},
                                 {load},
                                 PressOk,
                                 [] { return QList<QWidget *>{Form1}; },
                                 false});

    // The cheapest ship: the purchase window closes, the shipyard and the panel show her.
    bench::Answer buy{"buying a ship",
                      {},
                      {[] { Click(Form1->Button3); }, [] { Click(Form4->Button1); }},
                      [] { Click(Form10->Button1); },
                      [] {
                          return QList<QWidget *>{Form4, Form1};
                      },
                      false};
    answers.append(buy);

    // The story of a crime, tick by tick: a line of it, and its happy end.
    auto story = [](QString name, int ticksBefore) {
        return bench::Answer{std::move(name),
                             {},
                             {[] { Click(Form1->Button6); }, [] { Click(Form11->Button17); },
                              [ticksBefore] {
                                  // Its own clock stands still; the ticks are given here.
                                  Form14->Timer1->stop();
                                  for (int i = 0; i < ticksBefore; ++i)
                                      Form14->Timer1Timer();
                              }},
                             [] {
                                 scriptedDraw = 0;
                                 Form14->Timer1Timer();
                             },
                             [] { return QList<QWidget *>{Form14}; },
                             false};
    };
    answers.append(story("crime's story: a line", 1));
    bench::Answer end = story("crime's story: the outcome", 4);
    end.windows = [] { return QList<QWidget *>{Form14, Form1}; };
    answers.append(end);
    return answers;
}

int Respond(QApplication &app, int turn) {
    std::mt19937 draws(12345u + static_cast<unsigned>(turn));
    Hooks().random = [&draws](int n) {
        if (n < 1)
            return 0;
        const int draw = scriptedDraw;
        scriptedDraw = -1;
        if (draw >= 0 && draw < n)
            return draw;
        return std::uniform_int_distribution<int>(0, n - 1)(draws);
    };
    Hooks().randomize = [] {};

    const QString savedGame =
        QDir::temp().filePath(QStringLiteral("tritonia-bench-%1.tri").arg(getpid()));
    QList<bench::Answer> answers;
    bench::AnswerTimer timer;
    timer.closeAll = [] {
        bench::CloseModalDialogs(CloseEverything);
        Form1->SetClockRunning(false);
        Hooks().fileDialog = nullptr;
    };
    // Under valgrind everything takes some fifty times as long.
    QTimer::singleShot(RUNNING_ON_VALGRIND ? 75000 : 1500, [&] {
        // Inside the name dialog, after the second and a half a player takes to type a name:
        // the player names himself and the game begins.
        Form22->Edit1->setText(QStringLiteral("Бенч"));
        Form22->Button3->click();
        QTimer::singleShot(0, [&] {
            SetUpGame();
            // A game saved quietly, to be loaded later: a poorer one, so that loading it
            // rewrites the panel.
            Game.Money = 12500;
            Game.Rating = 40;
            Game.Mood = 20;
            Game.ShipType = 3;
            Game.Crew = 30;
            Hooks().message = [](const QString &) {};
            Hooks().fileDialog = [&](bool, const QString &, const QString &) { return savedGame; };
            Form1->N3->trigger();
            Hooks().message = nullptr;
            Hooks().fileDialog = nullptr;

            answers = Answers(savedGame);
            // BENCH_ONLY=<name> times that answer alone, as a profiler wants it.
            const QString only = qEnvironmentVariable("BENCH_ONLY");
            if (!only.isEmpty())
                answers.removeIf([&](const bench::Answer &answer) { return answer.name != only; });
            for (bench::Answer &answer : answers) {
                auto own = answer.prepare;
                answer.prepare = [own] {
                    SetUpGame();
                    if (own)
                        own();
                };
            }
            // Each run starts at another answer, so each answer is once timed first in a fresh
            // game.
            std::rotate(answers.begin(), answers.begin() + turn % answers.size(), answers.end());
            timer.run(answers, 4, [&] {
                QFile::remove(savedGame);
#ifdef Q_OS_WASM
                // A page sees no exit: bench/web.py waits for this line.
                std::printf("bench: done\n");
#endif
                std::fflush(stdout);
                _exit(0);
            });
        });
    });
    return app.exec();
}
} // namespace

int main(int argc, char *argv[]) {
#ifdef Q_OS_WASM
    // The saved game of the answers, where a browser keeps saved games.
    qputenv("TMPDIR", "/home/web_user/tritonia");
#endif
    // The same start as the game's own main().
    ShareOneMemoryArena();
    FontReading fonts = StartReadingFonts();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tritonia"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    // "respond N cold": the game as it was before its windows and dialogs were readied and its
    // style kept the standard icons, for comparison.
    const bool cold = argc > 3 && std::strcmp(argv[3], "cold") == 0;
    if (!cold)
        KeepStandardIcons();
    SetGameLanguage(ChooseLanguage(QString()));
    fonts.Wait();
    CreateForms();
    if (!cold)
        ReadyFormsWhileNaming();
    Form1->show();
    QTimer::singleShot(0, Form1, &TForm1::FormActivate);

    if (argc > 1 && std::strcmp(argv[1], "respond") == 0)
        return Respond(app, argc > 2 ? std::atoi(argv[2]) : 0);

    if (!(argc > 1 && std::strcmp(argv[1], "idle") == 0)) {
        bench::PaintWatch watch({Form1, Form22},
                                QStringLiteral("windows=%1").arg(WindowsCreated()));
        return app.exec();
    }

    // A minute of play with nobody at the keyboard: the street events' messages are only
    // counted, and the character is kept in good cheer so the clock runs the whole minute.
    Hooks().message = [](const QString &) {};
    bench::ClockWatch watch(Form1->Timer1, argc > 2 ? std::atoi(argv[2]) : 60);
    QObject::connect(Form1->Timer1, &QTimer::timeout, [] { Game.Mood = 30; });
    QTimer::singleShot(0, [&] {
        // Runs inside the name dialog: type a name, press "ОК", then pick the speed 4x.
        Form22->Edit1->setText(QStringLiteral("Бенч"));
        Form22->Button3->click();
        watch.start();
        Click(Form1->Label33);
        if (!Form1->Timer1->isActive() || Form1->Timer1->interval() != 1500) {
            std::fprintf(stderr, "the day clock did not start at 4x\n");
            _exit(1);
        }
    });
    return app.exec();
}
