// The ship catalogue: every figure of every type, and numbers no ship has.
#include "core/ship_catalogue.h"
#include "shipyard/purchase.h"
#include "shipyard/unique_ships.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <limits>

// Holds the ship catalogue to a fixed table and then holds the shop windows to the catalogue.
// everyType looks a type number up through Ship, ShipWord and the two kind predicates and compares
// the results with its row; offersAgreeWithTheCatalogue reads the captions of Form10 and Form9 and
// checks which type a button stands for. Types run from 1 to 9 for ordinary ships and from 10 to
// 17 for unique ones, and the other numbers tried have to behave as no ship.
class CatalogueTest : public GameTest {
    Q_OBJECT

public:
    CatalogueTest() : GameTest(Start::FreshWindows) {}

private slots:
    void everyType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("price");
        // The sale price has a column of its own because it is no fixed share of the price: the
        // sloop brings 750 of 1500, a half, the bark 17500 of 25000, seven tenths.
        QTest::addColumn<int>("sale");
        QTest::addColumn<int>("crewLimit");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("word");
        // The eight unique types share this one text as both name and word, so only the figures
        // tell them apart in the table.
        const QString unique = QStringLiteral("Уникальный");
        const QString none = QStringLiteral("Отсутсвует");
        QTest::newRow("0 none") << 0 << "" << 0 << 0 << 0 << 0 << none;
        QTest::newRow("1 sloop") << 1 << "Шлюп" << 1500 << 750 << 150 << 10 << "Шлюп";
        QTest::newRow("2 schooner") << 2 << "Шхуна" << 3000 << 150 << 230 << 10 << "Шхуна";
        QTest::newRow("3 brigantine")
            << 3 << "Бригантина" << 4000 << 2000 << 400 << 20 << "Бригантина";
        QTest::newRow("4 barquentine")
            << 4 << "Баркентина" << 5000 << 2500 << 450 << 20 << "Баркентина";
        QTest::newRow("5 brig") << 5 << "Бриг" << 6000 << 3000 << 550 << 20 << "Бриг";
        QTest::newRow("6 caravel") << 6 << "Каравелла" << 8000 << 4000 << 700 << 40 << "Каравелла";
        QTest::newRow("7 galleon") << 7 << "Галеон" << 12000 << 1200 << 900 << 40 << "Галеон";
        QTest::newRow("8 bark") << 8 << "Барк" << 25000 << 17500 << 1200 << 70 << "Барк";
        QTest::newRow("9 frigate") << 9 << "Фрегат" << 45000 << 22500 << 1500 << 70 << "Фрегат";
        QTest::newRow("10") << 10 << unique << 80000 << 40000 << 2000 << 400 << unique;
        QTest::newRow("11") << 11 << unique << 100000 << 50000 << 2300 << 400 << unique;
        QTest::newRow("12") << 12 << unique << 150000 << 75000 << 2500 << 400 << unique;
        QTest::newRow("13") << 13 << unique << 150000 << 75000 << 2900 << 400 << unique;
        QTest::newRow("14") << 14 << unique << 150000 << 75000 << 3000 << 400 << unique;
        QTest::newRow("15") << 15 << unique << 250000 << 175000 << 3200 << 400 << unique;
        QTest::newRow("16") << 16 << unique << 250000 << 175000 << 3500 << 400 << unique;
        QTest::newRow("17") << 17 << unique << 500000 << 250000 << 4000 << 400 << unique;
        // What a damaged or foreign save may hold: no ship and no figures.
        QTest::newRow("-1") << -1 << "" << 0 << 0 << 0 << 0 << none;
        // The first number past the last type. With -1 and the two ends of int it demands a range
        // check on both sides before any lookup.
        QTest::newRow("18") << 18 << "" << 0 << 0 << 0 << 0 << none;
        QTest::newRow("max") << std::numeric_limits<int>::max() << "" << 0 << 0 << 0 << 0 << none;
        QTest::newRow("min") << std::numeric_limits<int>::min() << "" << 0 << 0 << 0 << 0 << none;
    }
    void everyType() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, price);
        QFETCH(int, sale);
        QFETCH(int, crewLimit);
        QFETCH(int, rate);
        QFETCH(QString, word);
        const ShipInfo &ship = Ship(type);
        QCOMPARE(ship.name, name);
        QCOMPARE(ship.price, price);
        QCOMPARE(ship.salePrice, sale);
        QCOMPARE(ship.crewLimit, crewLimit);
        QCOMPARE(ship.repairRate, rate);
        QCOMPARE(ShipWord(type), word);
        // The two predicates must not both hold for a type, and 0, -1 and 18 satisfy neither.
        QCOMPARE(IsOrdinaryShip(type), type >= 1 && type <= 9);
        QCOMPARE(IsUniqueShip(type), type >= 10 && type <= 17);
    }

    void wordsOfNoShip() {
        // This word and the next differ by a single letter and each is compared exactly, so
        // neither can stand in for the other.
        QCOMPARE(NoShipWord(), QStringLiteral("Отсутсвует"));
        QCOMPARE(SoldShipWord(), QStringLiteral("Отсутствует"));
        QCOMPARE(NoneWord(), QStringLiteral("нет"));
    }

    // The buttons that sell the ships say what the catalogue asks.
    void offersAgreeWithTheCatalogue() {
        const QList<QPushButton *> ordinary = {Form10->Button1, Form10->Button2, Form10->Button3,
                                               Form10->Button4, Form10->Button5, Form10->Button6,
                                               Form10->Button7, Form10->Button8, Form10->Button9};
        // Button1 sells type 1 and so on, so the list index is type - 1. The expected caption is
        // built from the catalogue, "Шлюп - 1500" for type 1, and a price changed in one place
        // only shows up here.
        for (int type = 1; type <= 9; ++type)
            QCOMPARE(ordinary[type - 1]->text(),
                     Ship(type).name + QStringLiteral(" - ") + QString::number(Ship(type).price));
        QCOMPARE(Form10->Button10->text(), QStringLiteral("Уникальное ..."));

        const QStringList captions = {
            QStringLiteral("Авианосный крейсер пр.1123 Москва"),
            QStringLiteral("Авианосный крейсер пр.1143.1 Киев"),
            QStringLiteral("Авианосный крейсер пр.1143.3 Новороссийск"),
            QStringLiteral("Многоцелевая подводная лодка пр.971"),
            QStringLiteral("Противолодочный авианосный крейсер пр.1123 Москва"),
            QStringLiteral("Ракетный катер пр.12421 Молния"),
            QStringLiteral("Ракетный крейсер пр.1164"),
            QStringLiteral("Эскадренный миноносец пр.956 Бесстрашный"),
        };
        // The buttons follow the order of their captions, not of the types: the first sells type
        // 12, the sixth type 10. Each type from 10 to 17 appears once.
        const QList<int> types = {12, 13, 14, 15, 16, 10, 11, 17};
        const QList<QPushButton *> unique = {Form9->Button1, Form9->Button2, Form9->Button3,
                                             Form9->Button4, Form9->Button5, Form9->Button6,
                                             Form9->Button7, Form9->Button8};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(unique[k]->text(), captions[k]);
            QCOMPARE(TForm9::TypeOfButton(k), types[k]);
        }
        // Indexes just outside 0 to 7 give 0, the number of no ship.
        QCOMPARE(TForm9::TypeOfButton(-1), 0);
        QCOMPARE(TForm9::TypeOfButton(8), 0);
    }
};

TRITONIA_TEST(CatalogueTest);
#include "catalogue_test.moc"
