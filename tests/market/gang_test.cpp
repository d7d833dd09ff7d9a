// The gang: founding under a name, dissolving, and the search for recruits with its animation,
// its fixed count and the roster it writes.
#include "tests/market/market_play.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

namespace {
// The text of a free place in the roster. RosterWith(5, emptySlot) thus stands for five named
// bandits followed by free places.
const QString emptySlot = QStringLiteral("Место для бандита");

// A gang of the given size that the market already knows from an earlier visit.
void HaveGang(int size, int job) {
    Game.MarketVisits = 1;
    Game.GangExists = true;
    Game.GangName = QStringLiteral("Пираты");
    Game.GangSize = size;
    Game.JobId = job;
}
} // namespace

// Follows a gang through the market page: founded with Button14, filled with Button16, dissolved
// with Button15. Each step is checked in Game and in the page, where the name, the count and the
// roster are written by the actions and visits themselves, while the bandit count, the weapon
// labels and the target buttons wait for a tick of the refresher. The search window is driven by
// calling its timer handler, and its one button either cancels or accepts, depending on how far
// the search has come.
class GangTest : public GameTest {
    Q_OBJECT

public:
    GangTest() : GameTest(Start::NewGame) {}

protected:
    void prepare() override { SetTimerEnabled(Form1->Timer1, false); }

private slots:
    // Only a truly empty box gets the default name. Three spaces count as a name and are stored
    // untrimmed, as are the spaces around other words.
    void foundingKeepsTheNameAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << ""
                               << "Анонимная банда";
        QTest::newRow("only spaces") << "   "
                                     << "   ";
        QTest::newRow("spaces kept") << " Весёлые ребята "
                                     << " Весёлые ребята ";
    }
    void foundingKeepsTheNameAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QVERIFY(VisitMarket([&](TForm11 *market) {
            QVERIFY(expectModal<TForm12>([market] { market->Button14->click(); },
                                         [&](TForm12 *dialog) {
                                             QCOMPARE(dialog->Button1->text(),
                                                      QStringLiteral("ОК'ей"));
                                             // Only its own buttons close it.
                                             QTest::keyClick(dialog, Qt::Key_Escape);
                                             QVERIFY(dialog->isVisible());
                                             TypeText(dialog->Edit1, typed);
                                             dialog->Button1->click();
                                         }));
            QVERIFY(Game.GangExists);
            // A new gang has a name but no members; they come only from a search.
            QCOMPARE(Game.GangSize, 0);
            QCOMPARE(Game.GangName, name);
            QCOMPARE(market->Label10->text(), name);
            // One gang at a time: founding shuts its own button and opens the ones for dissolving
            // and searching, which need a gang to work on.
            QVERIFY(!market->Button14->isEnabled());
            QVERIFY(market->Button15->isEnabled());
            QVERIFY(market->Button16->isEnabled());
        }));
    }

    // The name goes into saved games: only what their code page holds, and no line breaks.
    void nameBoxKeepsOnlyWhatASaveCanHold() {
        QVERIFY(VisitMarket([](TForm11 *market) {
            QVERIFY(expectModal<TForm12>([market] { market->Button14->click(); },
                                         [](TForm12 *dialog) {
                                             // Five characters go in and three remain: the Chinese
                                             // character is outside the code page and the line
                                             // break is not allowed, but the euro sign has a place
                                             // there and survives.
                                             TypeText(dialog->Edit1, QStringLiteral("Ян中\n€"));
                                             QCOMPARE(dialog->Edit1->text(), QStringLiteral("Ян€"));
                                             dialog->Button1->click();
                                         }));
        }));
        QCOMPARE(Game.GangName, QStringLiteral("Ян€"));
    }

    void changingMindChangesNothingAndTheBoxStartsEmpty() {
        QVERIFY(VisitMarket([](TForm11 *market) {
            QVERIFY(expectModal<TForm12>([market] { market->Button14->click(); },
                                         [](TForm12 *dialog) {
                                             TypeText(dialog->Edit1, QStringLiteral("Никто"));
                                             // Button2 backs out. The typed name must reach
                                             // neither Game nor the page, and founding has to stay
                                             // possible.
                                             dialog->Button2->click();
                                         }));
            QVERIFY(!Game.GangExists);
            QVERIFY(Game.GangName.isEmpty());
            QVERIFY(market->Label10->text().isEmpty());
            QVERIFY(market->Button14->isEnabled());
            QVERIFY(!market->Button16->isEnabled());
            // Opened a second time to show that the abandoned name does not linger in the box.
            QVERIFY(expectModal<TForm12>([market] { market->Button14->click(); },
                                         [](TForm12 *dialog) {
                                             QVERIFY(dialog->Edit1->text().isEmpty());
                                             // Once the system has shown it again.
                                             QTRY_VERIFY(dialog->Edit1->hasFocus());
                                             dialog->Button2->click();
                                         }));
        }));
    }

    void searchTypesItsWordsThenFillsTheGang() {
        Game.JobId = 4; // "Посыльный": five
        QVERIFY(VisitMarket([](TForm11 *market) {
            QVERIFY(FoundGang(market, QStringLiteral("Ночные")));
            QVERIFY(expectModal<TForm13>(
                [market] { market->Button16->click(); },
                [](TForm13 *search) {
                    QCOMPARE(search->Button1->text(), QStringLiteral("Отмена поиска"));
                    QVERIFY(search->Label1->text().isEmpty());
                    QVERIFY(TimerEnabled(search->Timer1));
                    QCOMPARE(search->Timer1->interval(), 250);
                    QTest::keyClick(search, Qt::Key_Escape);
                    QVERIFY(search->isVisible());
                    // One letter a tick, with the line break arriving together with the letter
                    // after it: the ninth tick goes from "Поиск..." to a second line that already
                    // holds its first letter. The list stops one full stop short of the whole
                    // text, since the tick that would add the last one shows the result instead.
                    const QStringList shown = {"П",
                                               "По",
                                               "Пои",
                                               "Поис",
                                               "Поиск",
                                               "Поиск.",
                                               "Поиск..",
                                               "Поиск...",
                                               "Поиск...\nИ",
                                               "Поиск...\nИщ",
                                               "Поиск...\nИщу",
                                               "Поиск...\nИщу.",
                                               "Поиск...\nИщу.."};
                    for (const QString &text : shown) {
                        search->Timer1Timer();
                        QCOMPARE(search->Label1->text(), text);
                        QCOMPARE(search->Button1->text(), QStringLiteral("Отмена поиска"));
                    }
                    // The fourteenth tick ends the animation. The count is the job's limit less
                    // the present size, here 5 less 0, and the timer stops so that the result
                    // stays on screen.
                    search->Timer1Timer();
                    QCOMPARE(search->Label1->text(), QStringLiteral("Найдено \n5 бандитов"));
                    QCOMPARE(search->Button1->text(), QStringLiteral("Принять в банду"));
                    QVERIFY(!TimerEnabled(search->Timer1));
                    // The same button that cancelled until now accepts the recruits. The gang
                    // grows on this click, not when the result appears.
                    search->Button1->click();
                }));
            QCOMPARE(Game.GangSize, 5);
            QCOMPARE(market->Label2->text(), QStringLiteral("5 человек"));
            QCOMPARE(RosterTexts(market), RosterWith(5, emptySlot));

            // The same job finds nobody more.
            QString shown, button;
            // The limit of five is already reached, so 5 less 5 finds nobody, the button only
            // regrets, and pressing it leaves size and roster alone.
            QVERIFY(SearchAndPress(market, &shown, &button));
            QCOMPARE(shown, QStringLiteral("Найдено \n0 бандитов"));
            QCOMPARE(button, QStringLiteral("Очень жаль"));
            QCOMPARE(Game.GangSize, 5);
            QCOMPARE(market->Label2->text(), QStringLiteral("5 человек"));
            QCOMPARE(RosterTexts(market), RosterWith(5, emptySlot));
        }));
        QVERIFY(harness().messages.isEmpty());
    }

    // In another language the search types the translated words a letter a tick, the line break
    // going with the letter after it, and takes the recruits whatever its button reads.
    void searchInAnotherLanguage() {
        // Each key joins the name of the form and the Russian source text; %n is where the number
        // goes. Texts missing here stay Russian.
        const FewWords english({{"TForm13|Поиск...\nИщу...", "Look...\nSearching..."},
                                {"TForm13|Найдено \n%n бандитов", "Found \n%n bandits"},
                                {"TForm13|Принять в банду", "Sign them up"}});
        Game.JobId = 4; // "Посыльный": five
        QVERIFY(VisitMarket([](TForm11 *market) {
            QVERIFY(FoundGang(market, QStringLiteral("Ночные")));
            QVERIFY(expectModal<TForm13>(
                [market] { market->Button16->click(); },
                [](TForm13 *search) {
                    const QStringList shown = {"Look...", "Look...\nS", "Look...\nSearching.."};
                    // The ticks add up to 18: seven for the first line, one for the break with its
                    // letter, ten more up to the second full stop. The nineteenth shows the
                    // result, so the length of the animation follows the translated text and is
                    // not fixed at the fourteen ticks of the Russian one.
                    const QList<int> ticks = {7, 1, 10};
                    for (int i = 0; i < shown.size(); ++i) {
                        for (int tick = 0; tick < ticks[i]; ++tick)
                            search->Timer1Timer();
                        QCOMPARE(search->Label1->text(), shown[i]);
                        QVERIFY(TimerEnabled(search->Timer1));
                    }
                    search->Timer1Timer();
                    QCOMPARE(search->Label1->text(), QStringLiteral("Found \n5 bandits"));
                    QCOMPARE(search->Button1->text(), QStringLiteral("Sign them up"));
                    QVERIFY(!TimerEnabled(search->Timer1));
                    search->Button1->click();
                }));
            QCOMPARE(Game.GangSize, 5);
            QCOMPARE(RosterTexts(market), RosterWith(5, emptySlot));
        }));
    }

    // The gang's default name and the weapons stay Russian in the game and are shown translated;
    // a word the language does not know is shown as it is.
    void storedWordsShownInAnotherLanguage() {
        const FewWords english({{"Names|Анонимная банда", "Anonymous gang"},
                                {"Weapons|Кинжал", "Dagger"},
                                {"TForm11|%n человек", "%n men"},
                                {"TForm11|Бандитов %n", "Bandits %n"}});
        Game.ColdWeaponName = QStringLiteral("Кинжал");
        Game.FirearmName = QStringLiteral("Мушкет");
        QVERIFY(VisitMarket([](TForm11 *market) {
            // Label2 is written by the visit itself, so it is translated before any tick of the
            // refresher.
            QCOMPARE(market->Label2->text(), QStringLiteral("0 men"));
            QVERIFY(FoundGang(market, QString()));
            QCOMPARE(Game.GangName, QStringLiteral("Анонимная банда"));
            QCOMPARE(market->Label10->text(), QStringLiteral("Anonymous gang"));
            // The bandit count and both weapons are written by the refresher, so they can be
            // checked only after a tick. "Мушкет" is not among the words above and therefore comes
            // out in Russian.
            market->Timer1Timer();
            QCOMPARE(market->Label11->text(), QStringLiteral("Bandits 0"));
            QCOMPARE(market->Label12->text(), QStringLiteral("Dagger"));
            QCOMPARE(market->Label13->text(), QStringLiteral("Мушкет"));
        }));
        // A second visit writes the name afresh from the stored Russian word, and it has to be
        // translated there as well as at the founding.
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(market->Label10->text(), QStringLiteral("Anonymous gang"));
        }));
        // Showing a weapon must not write the translation back into the game, where the Russian
        // name is the stored value.
        QCOMPARE(Game.ColdWeaponName, QStringLiteral("Кинжал"));
    }

    void merchantTakesTheLastTwo() {
        // Job 5 allows seven, so a gang of five finds 7 less 5, two men. The roster must then be
        // full, with no free place left.
        HaveGang(5, 5);
        QVERIFY(VisitMarket([](TForm11 *market) {
            QString shown;
            QVERIFY(SearchAndPress(market, &shown));
            QCOMPARE(shown, QStringLiteral("Найдено \n2 бандитов"));
            QCOMPARE(Game.GangSize, 7);
            QCOMPARE(market->Label2->text(), QStringLiteral("7 человек"));
            QCOMPARE(RosterTexts(market), RosterWith(7, emptySlot));
        }));
    }

    void cancellingEndsTheSearch() {
        HaveGang(2, 3);
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(RosterTexts(market), RosterWith(2, emptySlot));
            QVERIFY(expectModal<TForm13>([market] { market->Button16->click(); },
                                         [](TForm13 *search) {
                                             // Eight ticks finish just the first line, so the
                                             // search is still running and its button still means
                                             // cancel.
                                             for (int tick = 0; tick < 8; ++tick)
                                                 search->Timer1Timer();
                                             search->Button1->click();
                                             QVERIFY(!search->isVisible());
                                             // A hidden window's timer would go on ticking and
                                             // reach a result later, so cancelling has to stop it
                                             // too.
                                             QVERIFY(!TimerEnabled(search->Timer1));
                                         }));
            QCOMPARE(Game.GangSize, 2);
            QCOMPARE(market->Label2->text(), QStringLiteral("2 человек"));
            QCOMPARE(RosterTexts(market), RosterWith(2, emptySlot));
            // The next search starts from the beginning.
            QVERIFY(expectModal<TForm13>([market] { market->Button16->click(); },
                                         [](TForm13 *search) {
                                             // The step counter and the text both have to go back
                                             // to the start; a leftover step would make the first
                                             // tick show more than one letter.
                                             QCOMPARE(search->SearchStep, 0);
                                             QVERIFY(search->Label1->text().isEmpty());
                                             search->Timer1Timer();
                                             QCOMPARE(search->Label1->text(), QStringLiteral("П"));
                                             search->Button1->click();
                                         }));
        }));
    }

    void worseJobShrinksTheGangAndLeavesTheNames() {
        HaveGang(7, 2); // a gang of seven, now a fisherman: three at most
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(RosterTexts(market), RosterWith(7, emptySlot));
            QString shown, button;
            QVERIFY(SearchAndPress(market, &shown, &button));
            // Job 2 allows three, and 3 less 7 is -4. The difference is shown as it is, and only a
            // difference of exactly zero brings the regretful caption, so the button offers to
            // accept.
            QCOMPARE(shown, QStringLiteral("Найдено \n-4 бандитов"));
            QCOMPARE(button, QStringLiteral("Принять в банду"));
            QCOMPARE(Game.GangSize, 3);
            QCOMPARE(market->Label2->text(), QStringLiteral("3 человек"));
            // Accepting sets the size to three, but the roster keeps its seven names: the count
            // and the slots are separate, and a smaller gang does not clear the slots above it.
            QCOMPARE(RosterTexts(market), RosterWith(7, emptySlot));
        }));
    }

    // Without a job the limit is zero, so even a freshly founded gang finds nobody: 0 less 0. The
    // button regrets, and pressing it leaves all places free.
    void unemployedFindNobody() {
        Game.JobId = 0;
        QVERIFY(VisitMarket([](TForm11 *market) {
            QVERIFY(FoundGang(market, QString()));
            QString shown, button;
            QVERIFY(SearchAndPress(market, &shown, &button));
            QCOMPARE(shown, QStringLiteral("Найдено \n0 бандитов"));
            QCOMPARE(button, QStringLiteral("Очень жаль"));
            QCOMPARE(Game.GangSize, 0);
            QCOMPARE(RosterTexts(market), RosterWith(0, emptySlot));
        }));
    }

    void dissolvingIsAtOnce() {
        HaveGang(7, 5);
        Game.ColdWeaponId = 4;
        Game.ColdWeaponName = QStringLiteral("Новая рапира");
        QVERIFY(VisitMarket([](TForm11 *market) {
            // The tick opens the target buttons for the gang of seven, so that their closing after
            // the dissolution is a real change.
            market->Timer1Timer();
            QVERIFY(market->Button22->isEnabled());
            // No question is asked first: the gang, its name and its size are gone when click()
            // returns, and the name, count and roster on the page are already rewritten.
            market->Button15->click();
            QVERIFY(harness().messages.isEmpty());
            QVERIFY(!Game.GangExists);
            QCOMPARE(Game.GangSize, 0);
            QVERIFY(Game.GangName.isEmpty());
            QVERIFY(market->Label10->text().isEmpty());
            QCOMPARE(market->Label2->text(), QStringLiteral("0 человек"));
            QCOMPARE(RosterTexts(market), RosterWith(0, emptySlot));
            QVERIFY(market->Button14->isEnabled());
            QVERIFY(!market->Button15->isEnabled());
            QVERIFY(!market->Button16->isEnabled());
            // The target buttons and the bandit count are not part of dissolving; they follow at
            // the next tick of the refresher.
            market->Timer1Timer();
            QVERIFY(!market->Button17->isEnabled());
            QVERIFY(!market->Button22->isEnabled());
            QCOMPARE(market->Label11->text(), QStringLiteral("Бандитов 0"));
        }));
        // The weapons belong to the player and not to the gang, so they outlast it and would serve
        // a new one.
        QCOMPARE(Game.ColdWeaponId, 4);
        QCOMPARE(Game.ColdWeaponName, QStringLiteral("Новая рапира"));
    }

    // Each visit writes the roster for the gang sizes a job allows and leaves the rest alone.
    void visitWritesTheRosterForJobSizes_data() {
        // "named" is how many slots the visit fills, counted from the first. Sizes 2, 3, 4, 5 and
        // 7 fill as many slots as they have men; 0, 1, 6, 8 and -3 fill none, so the roster keeps
        // whatever it showed before.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("named");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("6") << 6 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("8") << 8 << 0;
        QTest::newRow("-3") << -3 << 0;
    }
    void visitWritesTheRosterForJobSizes() {
        QFETCH(int, size);
        QFETCH(int, named);
        HaveGang(size, 5);
        // All seven slots get a marker that no visit writes. After a visit with four men, four
        // slots hold names and three still hold the marker, which shows that the visit does not
        // put the free-place text there.
        for (QLabel *slot : {Form11->Label3, Form11->Label4, Form11->Label5, Form11->Label6,
                             Form11->Label7, Form11->Label8, Form11->Label9})
            slot->setText(QStringLiteral("прежний"));
        QVERIFY(VisitMarket([&](TForm11 *market) {
            QCOMPARE(RosterTexts(market), RosterWith(named, QStringLiteral("прежний")));
            // The count, unlike the roster, is written for every size in the table, even for 6, 8
            // and -3, which name nobody.
            QCOMPARE(market->Label2->text(), QString::number(size) + QStringLiteral(" человек"));
        }));
    }
};

TRITONIA_TEST(GangTest);
#include "gang_test.moc"
