// The shop: what is offered at each status, the descriptions, buying, and the talk button.
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/looks.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"
#include "town/shop.h"

namespace {
// The line breaks, hyphens and spaces in these four texts count: descriptions compares them with
// the label as a whole.
const QString rodText = QStringLiteral(
    "С помощью этой уникаль-\nной удочки вы сможете\nзапросто ловить каждый\nдень по 10, а то "
    "и 20\nрыбёшек. Фирма \"Кефаль\"");
const QString dumbbellText = QStringLiteral(
    "Таких гантелей вы нигде не\nнайдёте. Накачайте мышцы\nи можете устраиваться\nохранником "
    "или вышибалой\nСила есть - ума не надо!");
const QString clothesText = QStringLiteral(
    "Модный прикид от Портня-\nжного. Джинсы-стрэтч,\nрубашка из натурального\nхлопка и... "
    "КЕРЗОВЫЕ \nсапоги. В них вас возьмут \nна новую работу");
const QString textbooksText = QStringLiteral(
    "Сборник учебников для\nбудущих бизнес-мэнов\nи офицеров. \nКак правильно повышать\nцену? "
    "Что делать, если \nна ваш корабль напали?\nКак мочить поганых\nпиратов... А также,\nКак "
    "самому стать пи-\nратом. Эта книа отве- \nчает на эти и на мно-\nгие другие вопросы...");

// The item buttons' enabled states as a word: "1010" means the rod and the clothes.
QString Offered(TForm3 *shop) {
    QString word;
    // The list's order gives the digits their places: rod, dumbbells, clothes, textbooks. Every
    // expected word in this class depends on it.
    for (QPushButton *button : {shop->Button5, shop->Button6, shop->Button7, shop->Button8})
        word += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return word;
}

// Opens the shop from the main window, runs what the player does there, and leaves by "Уйти".
bool Visit(const std::function<void(TForm3 *)> &inside = [](TForm3 *) {}) {
    // The callback must leave the shop open, as "Уйти" is pressed after it. True means that the
    // shop opened and that this button closed it.
    return expectModal<TForm3>([] { Form1->Button2->click(); },
                               [&](TForm3 *shop) {
                                   inside(shop);
                                   shop->Button4->click();
                               });
}
} // namespace

// For status 1 to 4 the shop has one item, the one whose number equals the status, and offers it
// unless ItemLevel is that same number. Status 0 gets a reminder to find work and status 5 is told
// that everything is bought; neither is offered anything.
class ShopTest : public GameTest {
    Q_OBJECT

public:
    ShopTest() : GameTest(Start::NewGame) {}

private slots:
    void windowAsDesigned() {
        QCOMPARE(Form3->Label1->size(), QSize(145, 161));
        QCOMPARE(Form3->Button1->text(), QStringLiteral("Поговорить..."));
        QCOMPARE(Form3->Button2->text(), QStringLiteral("Купить"));
        QCOMPARE(Form3->Button4->text(), QStringLiteral("Уйти"));
        QCOMPARE(Form3->Button5->text(), QStringLiteral("Удочка - 20"));
        QCOMPARE(Form3->Button6->text(), QStringLiteral("Гантели - 70"));
        QCOMPARE(Form3->Button7->text(), QStringLiteral("Одежда - 100"));
        QCOMPARE(Form3->Button8->text(), QStringLiteral("Учебники - 500"));
        // Before the first visit no item is enabled; it is opening the shop that decides what is
        // for sale.
        QCOMPARE(Offered(Form3), QStringLiteral("0000"));
    }

    // Two visits must give two reminders, so one shown only the first time would fail. The item
    // buttons stay off on both.
    void beggarIsSentToWorkEveryVisit() {
        for (int visit = 0; visit < 2; ++visit)
            QVERIFY(Visit([](TForm3 *shop) { QCOMPARE(Offered(shop), QStringLiteral("0000")); }));
        QCOMPARE(harness().messages, QStringList(2, "Не пора ли вам устроиться на работу?"));
    }

    void offersByStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("itemLevel");
        QTest::addColumn<QString>("offered");
        QTest::newRow("worker without the rod") << 1 << 0 << "1000";
        QTest::newRow("worker with the rod") << 1 << 1 << "0000";
        // The item level is compared for equality, not for "at least": textbooks, level 4, do not
        // count as owning the rod, so a worker is offered it again.
        QTest::newRow("worker with textbooks") << 1 << 4 << "1000";
        QTest::newRow("fisherman with the rod") << 2 << 1 << "0100";
        QTest::newRow("fisherman with dumbbells") << 2 << 2 << "0000";
        QTest::newRow("bouncer") << 3 << 2 << "0010";
        QTest::newRow("bouncer dressed") << 3 << 3 << "0000";
        QTest::newRow("messenger") << 4 << 3 << "0001";
        QTest::newRow("messenger with textbooks") << 4 << 4 << "0000";
    }
    void offersByStatus() {
        QFETCH(int, status);
        QFETCH(int, itemLevel);
        QFETCH(QString, offered);
        // Every item button was left enabled by earlier visits at other statuses.
        for (QPushButton *button : {Form3->Button5, Form3->Button6, Form3->Button7, Form3->Button8})
            button->setEnabled(true);
        // Set after the buttons were switched on, so the visit itself must switch off those that
        // do not fit this status.
        Game.StatusId = status;
        Game.ItemLevel = itemLevel;
        QVERIFY(Visit([&](TForm3 *shop) { QCOMPARE(Offered(shop), offered); }));
        // The reminder to find work belongs to status 0; the statuses in these rows must open the
        // shop without it.
        QVERIFY(harness().messages.isEmpty());
    }

    void fallenStatusPutsHigherItemsAway() {
        Game.StatusId = 4;
        Game.ItemLevel = 3;
        QVERIFY(Visit([](TForm3 *shop) { QCOMPARE(Offered(shop), QStringLiteral("0001")); }));
        // Taken on as a porter late: the textbooks are no longer for sale.
        Game.StatusId = 1;
        Game.ItemLevel = 0;
        // Enough for the textbooks at 500, so only the disabled button can prevent the purchase.
        Game.Money = 1000;
        QVERIFY(Visit([](TForm3 *shop) {
            QCOMPARE(Offered(shop), QStringLiteral("1000"));
            // click() on a disabled button does nothing, so no item gets chosen and "Купить" has
            // nothing to sell.
            shop->Button8->click();
            shop->Button2->click();
        }));
        QCOMPARE(Game.Money, 1000);
        QCOMPARE(Game.ItemLevel, 0);
    }

    void merchantHasBoughtEverything() {
        Game.StatusId = 5;
        Game.ItemLevel = 4;
        // Left on as if by an earlier visit as a messenger; the merchant's visit has to switch it
        // off.
        Form3->Button8->setEnabled(true);
        QVERIFY(Visit([](TForm3 *shop) {
            QCOMPARE(Offered(shop), QStringLiteral("0000"));
            // The notice takes the place of the item descriptions in the same label and brings its
            // own size, weight and colour.
            QCOMPARE(shop->Label1->text(),
                     QStringLiteral("\n           Вы\n\n           всё\n\n        купили"));
            QCOMPARE(shop->Label1->font().pointSize(), 12);
            QVERIFY(shop->Label1->font().bold());
            QCOMPARE(TextColour(shop->Label1), Colours::TextRed);
        }));
        QVERIFY(harness().messages.isEmpty());
    }

    // The status doubles as the item's number, so one column picks both the customer and the
    // goods.
    void descriptions_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("rod") << 1 << 20 << rodText;
        QTest::newRow("dumbbells") << 2 << 70 << dumbbellText;
        QTest::newRow("clothes") << 3 << 100 << clothesText;
        QTest::newRow("textbooks") << 4 << 500 << textbooksText;
    }
    void descriptions() {
        QFETCH(int, status);
        QFETCH(int, price);
        QFETCH(QString, text);
        Game.StatusId = status;
        // One below the item's own level, so that it is on offer: a bouncer, status 3, comes with
        // level 2 and finds the clothes.
        Game.ItemLevel = status - 1;
        QVERIFY(Visit([&](TForm3 *shop) {
            QVERIFY(shop->Label1->text().isEmpty());
            // The item buttons start at Button5, so status 1 presses Button5 and status 4 presses
            // Button8.
            shop->findChild<QPushButton *>(QStringLiteral("Button%1").arg(status + 4))->click();
            QCOMPARE(shop->Label1->text(), text);
            QCOMPARE(Game.ShopChoice, status);
            // Choosing already fixes the item and its price; the money is touched only by
            // "Купить".
            QCOMPARE(shop->ShopPrice, price);
        }));
    }

    void buyingTheRod() {
        Game.StatusId = 1;
        // One short of the price: the purchase is refused without a message, and the rod stays on
        // offer.
        Game.Money = 19;
        QVERIFY(Visit([](TForm3 *shop) {
            shop->Button5->click();
            shop->Button2->click();
            QCOMPARE(Game.Money, 19);
            QCOMPARE(Game.ItemLevel, 0);
            QVERIFY(shop->Button5->isEnabled());
            // Money was set directly in Game, and a refused purchase does not rewrite the label,
            // so it still shows the old 0 and not 19.
            QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
        }));
        QVERIFY(harness().messages.isEmpty());

        // Exactly the price is enough, and leaves 0.
        Game.Money = 20;
        QVERIFY(Visit([](TForm3 *shop) {
            shop->Button5->click();
            shop->Button2->click();
            QCOMPARE(Game.Money, 0);
            QCOMPARE(Game.ItemLevel, 1);
            // Switched off by the purchase itself, while the shop is still open.
            QVERIFY(!shop->Button5->isEnabled());
            QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
            // The purchase must refresh both of the main window's money labels.
            QCOMPARE(Form1->Label28->text(), QStringLiteral("0 пиастров"));
        }));
        QVERIFY(Visit([](TForm3 *shop) { QCOMPARE(Offered(shop), QStringLiteral("0000")); }));

        // A fisherman with the rod is offered only the dumbbells.
        Game.StatusId = 2;
        Game.Money = 500;
        QVERIFY(Visit([](TForm3 *shop) {
            QCOMPARE(Offered(shop), QStringLiteral("0100"));
            shop->Button6->click();
            shop->Button2->click();
        }));
        // 500 less the dumbbells' 70.
        QCOMPARE(Game.Money, 430);
        QCOMPARE(Game.ItemLevel, 2);
        QCOMPARE(Form1->Label21->text(), QStringLiteral("430 пиастров"));
    }

    // The money would cover two sets of textbooks, so lack of it cannot stop the second click. The
    // first purchase clears the choice and the price: 1200 - 500 leaves 700, where paying twice
    // would leave 200.
    void oneChoiceIsPaidForOnce() {
        Game.StatusId = 4;
        Game.ItemLevel = 3;
        Game.Money = 1200;
        QVERIFY(Visit([](TForm3 *shop) {
            shop->Button8->click();
            shop->Button2->click();
            shop->Button2->click();
            QCOMPARE(Game.ShopChoice, 0);
            QCOMPARE(shop->ShopPrice, 0);
        }));
        QCOMPARE(Game.Money, 700);
        QCOMPARE(Game.ItemLevel, 4);
    }

    void itemLevelIsTheItemBought() {
        // The level is the last thing bought, even when it was lower than before.
        Game.StatusId = 1;
        Game.ItemLevel = 3;
        Game.Money = 50;
        QVERIFY(Visit([](TForm3 *shop) {
            shop->Button5->click();
            shop->Button2->click();
        }));
        // Buying sets the level to the item's number instead of keeping the higher one: 3 becomes
        // 1, and the rod's 20 comes off the 50.
        QCOMPARE(Game.ItemLevel, 1);
        QCOMPARE(Game.Money, 30);
    }

    // With no choice the price is 0. Having 45 covers that, so nothing is taken off but the label
    // is rewritten to 45. With -5 even a price of 0 is too much, and the label keeps its earlier
    // text.
    void buyingWithNothingChosen_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money rewritten") << 45 << "45 пиастров";
        QTest::newRow("in debt nothing happens") << -5 << "0 пиастров";
    }
    void buyingWithNothingChosen() {
        QFETCH(int, money);
        QFETCH(QString, shown);
        Game.StatusId = 1;
        Game.Money = money;
        QVERIFY(Visit([](TForm3 *shop) { shop->Button2->click(); }));
        QCOMPARE(Game.Money, money);
        QCOMPARE(Game.ItemLevel, 0);
        QCOMPARE(Form1->Label21->text(), shown);
    }

    // The first visit chooses the clothes but does not pay. In the second the money is exactly
    // their price, so a choice that survived would be bought by the click on "Купить" and would
    // leave 0.
    void openingForgetsTheLastChoice() {
        Game.StatusId = 3;
        Game.ItemLevel = 2;
        Game.Money = 100;
        QVERIFY(Visit([](TForm3 *shop) { shop->Button7->click(); }));
        QVERIFY(Visit([](TForm3 *shop) {
            QCOMPARE(Game.ShopChoice, 0);
            QCOMPARE(shop->ShopPrice, 0);
            QVERIFY(shop->Label1->text().isEmpty());
            shop->Button2->click();
        }));
        QCOMPARE(Game.Money, 100);
        QCOMPARE(Game.ItemLevel, 2);
    }

    // Three conditions must hold together: a ship, at least thirty sailors and no cargo under
    // contract. Each row that ends in false breaks just one of them.
    void talkButton_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("crew");
        QTest::addColumn<bool>("cargo");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no ship") << 0 << 30 << false << false;
        QTest::newRow("29 sailors") << 1 << 29 << false << false;
        QTest::newRow("ship and crew") << 1 << 30 << false << true;
        QTest::newRow("best ship, big crew") << 17 << 200 << false << true;
        QTest::newRow("contract running") << 5 << 50 << true << false;
    }
    void talkButton() {
        QFETCH(int, ship);
        QFETCH(int, crew);
        QFETCH(bool, cargo);
        QFETCH(bool, enabled);
        // Any working status would do; status 0 would bring up the reminder to find work.
        Game.StatusId = 2;
        Game.ShipType = ship;
        Game.Crew = crew;
        Game.CargoTaken = cargo;
        // The opposite state from an earlier visit must not linger.
        Form3->Button1->setEnabled(!enabled);
        QVERIFY(Visit([&](TForm3 *shop) { QCOMPARE(shop->Button1->isEnabled(), enabled); }));
    }

    // Only "Уйти" closes the shop. Escape leaves it open, so expectModal warns and returns false,
    // which is what the test wants.
    void noWayOutButTheDoor() {
        QTest::ignoreMessage(QtWarningMsg, "expectModal: the window was left open");
        QVERIFY(!expectModal<TForm3>([] { Form1->Button2->click(); },
                                     [](TForm3 *shop) { QTest::keyClick(shop, Qt::Key_Escape); }));
    }
};

// Registration happens during static initialization, whose order between source files C++ does not
// fix. No test here may count on another file's class having run first.
TRITONIA_TEST(ShopTest);
#include "shop_test.moc"
