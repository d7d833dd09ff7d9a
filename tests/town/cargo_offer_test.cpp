// The cargo offer in the shop: the draw of island and wording, the reward by ship, and the
// answer.
#include "app/main_window.h"
#include "core/game_state.h"
#include "sea/sea_voyage.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"
#include "town/cargo_offer.h"
#include "town/shop.h"

namespace {
// A captain in the shop: a worker (so no reminder to find work), a ship and thirty sailors.
void Captain(qint32 shipType) {
    Game.StatusId = 1;
    Game.ShipType = shipType;
    // Thirty is the smallest crew that gets to talk: the shop test shows the stranger's button
    // disabled at 29 and enabled at 30. With fewer sailors Talk would click a disabled button and
    // the offer would not open.
    Game.Crew = 30;
}

// Opens the shop, talks to the stranger and runs what the player does in the offer window;
// inShop then runs back in the shop before leaving it.
bool Talk(
    const std::function<void(TForm20 *)> &inOffer,
    const std::function<void(TForm3 *)> &inShop = [](TForm3 *) {}) {
    // Filled in from inside the shop's callback, because the offer opens on top of the shop while
    // the outer expectModal is still running. It stays false if the shop never opened.
    bool offered = false;
    const bool visited = expectModal<TForm3>([] { Form1->Button2->click(); },
                                             [&](TForm3 *shop) {
                                                 offered = expectModal<TForm20>(
                                                     [shop] { shop->Button1->click(); }, inOffer);
                                                 inShop(shop);
                                                 // The shop has to be left here, after the offer has
                                                 // closed; a window still open when its callback ends
                                                 // makes expectModal return false.
                                                 shop->Button4->click();
                                             });
    // True needs both windows to have opened and closed, so a test that expects a failure cannot
    // tell from this value which of the two failed.
    return visited && offered;
}

// The order matters: the answer button is disabled until one of the two answers is chosen, and
// click() on a disabled button does nothing.
void Accept(TForm20 *offer) {
    offer->RadioButton1->click();
    offer->Button1->click();
}
void Decline(TForm20 *offer) {
    offer->RadioButton2->click();
    offer->Button1->click();
}
} // namespace

// The draw goes into the shared Game fields as the offer opens, before any answer. The tests can
// therefore read island, name and reward from inside the offer window, and find them still there
// after a refusal.
class CargoOfferTest : public GameTest {
    Q_OBJECT

public:
    CargoOfferTest() : GameTest(Start::NewGame) {}

private slots:
    // Looks at the window without opening it, and needs one nobody has answered in yet: a chosen
    // answer stays checked in later openings, which would also leave the answer button enabled.
    void windowAsDesigned() {
        QCOMPARE(Form20->Label1->size(), QSize(265, 73));
        QCOMPARE(Form20->RadioButton1->text(), QStringLiteral("Я согласен!!"));
        QCOMPARE(Form20->RadioButton2->text(), QStringLiteral("Это не для меня...Прощай"));
        QCOMPARE(Form20->Button1->text(), QStringLiteral("Ответить"));
        QVERIFY(!Form20->Button1->isEnabled());
        QVERIFY(!Form20->RadioButton1->isChecked());
        QVERIFY(!Form20->RadioButton2->isChecked());
    }

    // Each of the six wordings comes once, and so does each reward, with a ship from each reward
    // group. The last row takes the highest results of both draws, 7 of 0..7 and 5 of 0..5.
    void wordings_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("island");
        QTest::addColumn<int>("wording");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reward");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << 0 << 0 << "о. Ямайка" << 500
                           << "У меня есть для вас выгодное предложение.\nКак насчёт того, что вы "
                              "в короткий срок\nдоставите груз на о. Ямайка. А?!\nЯ хорошо "
                              "заплачу: 500 по прибытию на остров";
        QTest::newRow("2") << 4 << 1 << 1 << "о. Гватемала" << 3000
                           << "Короче...тут дело для тебя есть.\nТы должен будешь привезти груз "
                              "на\nо. Гватемала. Ну как согласен?\nРазумеется небесплатно, с меня "
                              "будет 3000";
        // The space before the line break belongs to the text: the label is compared character for
        // character.
        QTest::newRow("3") << 7 << 2 << 2 << "о. Святого Роджера" << 4000
                           << "Хэй, чувак, у меня к тебе дело!\nМне нужно, чтоб мой груз оказался "
                              "на \nо. Святого Роджера через пару дней, поможешь?\nС меня "
                              "причитается 4000";
        QTest::newRow("4") << 8 << 3 << 3 << "о. Акулий Клык" << 20000
                           << "Эй, парень, хочешь заработать 20000 ?\nТогда слушай сюда: довезти "
                              "груз до\nо. Акулий Клык сможешь?\nТогда принамайся за дело !";
        QTest::newRow("5") << 11 << 4 << 4 << "о. Черноблево" << 50000
                           << "Здравствуй, многоуважаемый! Я предлагаю\nсделку: довези груз до о. "
                              "Черноблево\n и получи 50000";
        QTest::newRow("6") << 17 << 7 << 5 << "о. Святой Виктории" << 150000
                           << "Do you speak English? А, так ты русский, ну\nздорово, брат! Давай, "
                              "как земляк земляку, \nпомоги... Доставь этот груз на о. Святой "
                              "Виктории\nДумаю тебе хватит 150000";
    }
    void wordings() {
        QFETCH(int, ship);
        QFETCH(int, island);
        QFETCH(int, wording);
        QFETCH(QString, name);
        QFETCH(int, reward);
        QFETCH(QString, text);
        Captain(ship);
        // The values are handed out in the order of the draws, island first. {2, 1} would mean the
        // third island in the second wording; swapped, the row's name and text would not match.
        harness().scriptRandom({island, wording});
        // A failed check inside the lambda returns from the lambda only, so the offer is then not
        // answered and Talk fails as well.
        QVERIFY(Talk([&](TForm20 *offer) {
            QCOMPARE(offer->Label1->text(), text);
            QCOMPARE(Game.CargoIslandIndex, island);
            QCOMPARE(Game.CargoIsland, name);
            QCOMPARE(Game.CargoReward, reward);
            Decline(offer);
        }));
        // Reseeded, then the island out of eight and the wording out of six.
        QCOMPARE(harness().randomizeCalls, 1);
        QCOMPARE(harness().randomBounds, QList<int>({8, 6}));
    }

    // Both ends of each reward group are listed: 1-2, 3-5, 6-7, 8-9, 10-12 and 13-17. A limit
    // moved by one ship changes a row here. Ships 4 and 11, inside their groups, come in
    // wordings_data.
    void rewardByShip_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("reward");
        QTest::newRow("sloop") << 1 << 500;
        QTest::newRow("schooner") << 2 << 500;
        QTest::newRow("brigantine") << 3 << 3000;
        QTest::newRow("brig") << 5 << 3000;
        QTest::newRow("caravel") << 6 << 4000;
        QTest::newRow("galleon") << 7 << 4000;
        QTest::newRow("bark") << 8 << 20000;
        QTest::newRow("frigate") << 9 << 20000;
        QTest::newRow("missile boat") << 10 << 50000;
        QTest::newRow("moskva") << 12 << 50000;
        QTest::newRow("kiev") << 13 << 150000;
        QTest::newRow("destroyer") << 17 << 150000;
        QTest::newRow("unknown ship keeps the last reward") << 18 << 777;
    }
    void rewardByShip() {
        QFETCH(int, ship);
        QFETCH(int, reward);
        Captain(ship);
        // 777 is no ship's reward, so a reward that was set can be told from one left alone, as
        // for ship 18.
        Game.CargoReward = 777;
        // Wording 3 names the reward in its first line, before the island, so the start of the
        // text is enough to check that the label shows the same number as Game.
        harness().scriptRandom({0, 3});
        QVERIFY(Talk([&](TForm20 *offer) {
            QCOMPARE(Game.CargoReward, reward);
            QVERIFY(offer->Label1->text().startsWith(
                QStringLiteral("Эй, парень, хочешь заработать %1 ?\n").arg(reward)));
            Decline(offer);
        }));
    }

    // Calls SetCargoReward directly, since the shop does not let a captain without a ship talk to
    // the stranger.
    void noShipLeavesTheReward() {
        for (qint32 ship : {0, -1}) {
            Game.ShipType = ship;
            Game.CargoReward = 4000;
            Form20->SetCargoReward();
            QCOMPARE(Game.CargoReward, 4000);
        }
    }

    // The cargo's island name and the sea window's button caption must be the same text. Index 0
    // goes with Button1 and index 7 with Button8, so renaming an island in one place only fails
    // here.
    void islandsAreTheSeaButtons() {
        Captain(3);
        const QList<QPushButton *> buttons = {Form19->Button1, Form19->Button2, Form19->Button3,
                                              Form19->Button4, Form19->Button5, Form19->Button6,
                                              Form19->Button7, Form19->Button8};
        for (int island = 0; island < 8; ++island) {
            // Scripted anew for each talk, which uses up two draws. Declining leaves no cargo
            // aboard, so the same captain can be asked eight times.
            harness().scriptRandom({island, 0});
            QVERIFY(Talk(Decline));
            QCOMPARE(Game.CargoIslandIndex, island);
            QCOMPARE(Game.CargoIsland, buttons[island]->text());
        }
    }

    // whato turns the index into a name for 0..7 and leaves the old name for anything else. The
    // call with 6 at the end shows that it does write when the index is good.
    void whatoKnowsOnlyEightIslands() {
        Game.CargoIsland = QStringLiteral("о. Куба");
        for (qint32 index : {8, -1, 100}) {
            Game.CargoIslandIndex = index;
            Form20->whato();
            QCOMPARE(Game.CargoIsland, QStringLiteral("о. Куба"));
        }
        Game.CargoIslandIndex = 6;
        Form20->whato();
        QCOMPARE(Game.CargoIsland, QStringLiteral("о. Ван дер Шмольда"));
    }

    void acceptingClosesTheTalkAtOnce() {
        Captain(2);
        // Island 5 is "о. Куба", and ship 2 pays 500; both are checked after the shop is left.
        harness().scriptRandom({5, 1});
        QVERIFY(Talk(
            [](TForm20 *offer) {
                // No answer yet, no way to answer.
                QVERIFY(!offer->Button1->isEnabled());
                offer->Button1->click();
                QVERIFY(offer->isVisible());
                offer->RadioButton1->click();
                QVERIFY(offer->Button1->isEnabled());
                offer->Button1->click();
                QVERIFY(!offer->isVisible());
                // Checked while still in the offer's callback: the shop's talk button goes off
                // with the answer itself, not at the next visit.
                QVERIFY(!Form3->Button1->isEnabled());
            },
            [](TForm3 *shop) { QVERIFY(!shop->Button1->isEnabled()); }));
        QVERIFY(Game.CargoTaken);
        QCOMPARE(Game.CargoIslandIndex, 5);
        QCOMPARE(Game.CargoIsland, QStringLiteral("о. Куба"));
        QCOMPARE(Game.CargoReward, 500);
        // Later visits offer nothing while the cargo is aboard.
        QVERIFY(expectModal<TForm3>([] { Form1->Button2->click(); },
                                    [](TForm3 *shop) {
                                        QVERIFY(!shop->Button1->isEnabled());
                                        shop->Button4->click();
                                    }));
    }

    // Refusing leaves CargoTaken as the only difference from accepting: island 2 and ship 6's
    // reward of 4000 stay in Game, and the stranger can be asked again in the same visit.
    void decliningKeepsTheDrawButNoContract() {
        Captain(6);
        Game.CargoTaken = false;
        harness().scriptRandom({2, 4});
        QVERIFY(Talk(Decline, [](TForm3 *shop) { QVERIFY(shop->Button1->isEnabled()); }));
        QVERIFY(!Game.CargoTaken);
        QCOMPARE(Game.CargoIslandIndex, 2);
        QCOMPARE(Game.CargoIsland, QStringLiteral("о. Святого Роджера"));
        QCOMPARE(Game.CargoReward, 4000);
    }

    // The offer window keeps its radio buttons between openings. The draws are not scripted, as no
    // island or wording is checked here.
    void laterOpeningsRepeatTheLastAnswer() {
        Captain(1);
        QVERIFY(Talk(Decline));
        QVERIFY(Talk([](TForm20 *offer) {
            QVERIFY(offer->RadioButton2->isChecked());
            QVERIFY(offer->Button1->isEnabled());
            // Answers without choosing: the refusal kept from the first talk is enough.
            offer->Button1->click();
        }));
        QVERIFY(!Game.CargoTaken);
        QVERIFY(Talk(Accept));
        QVERIFY(Game.CargoTaken);
        // The cargo delivered, the stranger talks again and the agreement still stands.
        Game.CargoTaken = false;
        QVERIFY(Talk([](TForm20 *offer) {
            QVERIFY(offer->RadioButton1->isChecked());
            offer->Button1->click();
        }));
        QVERIFY(Game.CargoTaken);
    }

    // Success here is Talk returning false: neither Escape nor close() shuts the offer, so
    // expectModal reports it as left open. The warning must be announced beforehand, and Qt Test
    // fails the test if it does not come.
    void answerIsTheOnlyWayOut() {
        Captain(1);
        QTest::ignoreMessage(QtWarningMsg, "expectModal: the window was left open");
        QVERIFY(!Talk([](TForm20 *offer) {
            QTest::keyClick(offer, Qt::Key_Escape);
            offer->close();
        }));
    }
};

// The static's initializer registers the class before main's body runs, but only stores how to
// make it. The object is made when that function is called.
TRITONIA_TEST(CargoOfferTest);
#include "cargo_offer_test.moc"
