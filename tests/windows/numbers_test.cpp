// Numbers as each language writes them: the English game groups the thousands of money, prices
// and sums ("45,000 piastres"), the Russian game keeps its digits as they always were; a sum the
// player types is read back in either form English writes it.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/numbers.h"
#include "moneylender/amount_dialog.h"
#include "moneylender/moneylender.h"
#include "shipyard/hiring.h"
#include "shipyard/purchase.h"
#include "shipyard/repair.h"
#include "shipyard/unique_ships.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"
#include "town/cargo_offer.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>
#include <climits>
#include <tuple>

namespace {
// The game started afresh in a language, its windows made in it, as at start.
bool PlayIn(const QString &language) {
    // The language comes first, so the reset, the new game and its windows all take their texts in
    // it. A false from here stops the test at the caller's QVERIFY, before any sum is compared.
    if (!SetGameLanguage(language))
        return false;
    ResetGame();
    if (!StartNewGame(QStringLiteral("Tester")))
        return false;
    // Messages from the start of the game are dropped, so what is read from the harness later was
    // caused by the step under test alone.
    harness().messages.clear();
    return true;
}

// The numbers in the texts a window shows, each as written, joined by "|": the words around
// them are the translation's to choose.
QString NumbersIn(const QString &texts) {
    // The first form must begin and end in a digit, so a comma that belongs to the sentence is
    // left out: "1,500, then 7" gives "1,500|7". A single digit needs the second form. Two numbers
    // joined by a comma without a space would be taken for one.
    static const QRegularExpression number(QStringLiteral("-?\\d[\\d,]*\\d|-?\\d"));
    QStringList numbers;
    for (auto match = number.globalMatch(texts); match.hasNext();)
        numbers << match.next().captured();
    return numbers.join(QLatin1Char('|'));
}

// The texts a window shows with the player's sums in it, joined by "|".
QString Shown(const QString &where) {
    // Stays empty when the place is unknown or its window never opens. NumbersIn then gives an
    // empty string, which no row expects, so the results of expectModal need no check here.
    QString shown;
    if (where == QLatin1String("status panel")) {
        Game.Money = 123456;
        Game.Debt = 45000;
        Game.Deposit = -1500;
        // The fields were set behind the window's back, so both methods are called to write them
        // to the labels. The negative deposit shows that the sign survives grouping: -1500 becomes
        // "-1,500".
        Form1->ShowMoney();
        Form1->ShowAccounts();
        shown = QStringList{Form1->Label21->text(), Form1->Label29->text(), Form1->Label30->text()}
                    .join(QLatin1Char('|'));
    } else if (where == QLatin1String("moneylender")) {
        Game.Money = 123456;
        Game.Debt = 45000;
        // 999 is the largest sum without a thousands group, so both languages must write it alike.
        Game.Deposit = 999;
        Game.StatusId = 1;
        expectModal<TForm6>([] { Form1->Button5->click(); },
                            [&](TForm6 *lender) {
                                // The timer's handler is called by hand, so the labels are filled
                                // without waiting for a tick.
                                lender->Timer1Timer();
                                // The order of the labels is the order of the expected row: money,
                                // debt, deposit.
                                shown = QStringList{lender->Label4->text(), lender->Label5->text(),
                                                    lender->Label6->text()}
                                            .join(QLatin1Char('|'));
                                lender->Button4->click();
                            });
    } else if (where == QLatin1String("purchase")) {
        expectModal<TForm10>([] { Form10->ShowModal(); },
                             [&](TForm10 *purchase) {
                                 shown = purchase->Button1->text() + QLatin1Char('|') +
                                         purchase->Button9->text();
                                 CloseModal(purchase);
                             });
    } else if (where == QLatin1String("unique ship")) {
        Game.Money = 500000;
        expectModal<TForm9>([] { Form9->ShowModal(); },
                            [&](TForm9 *ships) {
                                ships->Timer1Timer();
                                // Label2 is read only after this click, and must then hold a
                                // single number, 500000 or "500,000".
                                ships->Button8->click();
                                shown = ships->Label2->text();
                                CloseModal(ships);
                            });
    } else if (where == QLatin1String("repair")) {
        Game.ShipType = 17;
        Game.Hull = 0;
        expectModal<TForm17>([] { Form17->ShowModal(); },
                             [&](TForm17 *repair) {
                                 // With the hull at 0 and the bar at 100, each of the two labels
                                 // must come to 40000.
                                 repair->ScrollBar2->setValue(100);
                                 shown = repair->Label8->text() + QLatin1Char('|') +
                                         repair->Label6->text();
                                 CloseModal(repair);
                             });
    } else if (where == QLatin1String("hiring")) {
        Game.ShipType = 17;
        Game.Crew = 0;
        expectModal<TForm15>([] { Form15->ShowModal(); },
                             [&](TForm15 *hiring) {
                                 // The bar at 4000 gives the row "4000|20000", the second number
                                 // being five times the first.
                                 hiring->ScrollBar1->setValue(4000);
                                 shown = hiring->Label2->text() + QLatin1Char('|') +
                                         hiring->Label3->text();
                                 CloseModal(hiring);
                             });
    } else if (where == QLatin1String("cargo offer")) {
        // No window is needed, as the wording is returned as text. The row expects 150000 alone,
        // so the 4 passed here must not turn up as a digit.
        shown = OfferWording(4, QStringLiteral("Tortuga"), 150000);
    } else if (where == QLatin1String("loan refused")) {
        Game.StatusId = 5;
        Game.JobId = 5;
        expectModal<TForm6>([] { Form1->Button5->click(); },
                            [&](TForm6 *lender) {
                                // The amount dialog opens on top of the moneylender, so it is left
                                // first, through Button2, and the moneylender after it.
                                expectModal<TForm8>([&] { lender->Button1->click(); },
                                                    [&](TForm8 *dialog) {
                                                        dialog->Edit1->setText(
                                                            QStringLiteral("5000"));
                                                        dialog->Button1->click();
                                                        dialog->Button2->click();
                                                    });
                                lender->Button4->click();
                            });
        // The sum is read from the message, not from a label. All messages are joined, so a second
        // one with a number in it, or the 5000 asked for repeated beside the 2000, would fail the
        // row.
        shown = harness().messages.join(QLatin1Char('|'));
    }
    return shown;
}
} // namespace

// Checks the two helpers alone, with no game started and no window opened. NumbersOnScreenTest
// then checks that the windows write their sums the same way.
class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, a failed one too, so the language set by one row
    // does not leak into the tests that follow.
    void cleanup() { SetGameLanguage(QStringLiteral("ru")); }

    // The helpers every window writes its numbers with.
    void eachLanguageWritesItsNumbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("money");
        QTest::newRow("ru 0") << "ru" << 0 << "0"
                              << "0 пиастров";
        QTest::newRow("ru 999") << "ru" << 999 << "999"
                                << "999 пиастров";
        QTest::newRow("ru 1000") << "ru" << 1000 << "1000"
                                 << "1000 пиастров";
        QTest::newRow("ru 45000") << "ru" << 45000 << "45000"
                                  << "45000 пиастров";
        QTest::newRow("ru 500000") << "ru" << 500000 << "500000"
                                   << "500000 пиастров";
        QTest::newRow("ru -1500") << "ru" << -1500 << "-1500"
                                  << "-1500 пиастров";
        QTest::newRow("ru INT_MAX") << "ru" << INT_MAX << "2147483647"
                                    << "2147483647 пиастров";
        // The magnitude of INT_MIN, 2147483648, does not fit an int, so a helper that simply
        // negated the value would overflow here.
        QTest::newRow("ru INT_MIN") << "ru" << INT_MIN << "-2147483648"
                                    << "-2147483648 пиастров";
        QTest::newRow("en 0") << "en" << 0 << "0"
                              << "0 piastres";
        QTest::newRow("en 1") << "en" << 1 << "1"
                              << "1 piastre";
        QTest::newRow("en 999") << "en" << 999 << "999"
                                << "999 piastres";
        // The pair 999 and 1000 marks the edge where grouping begins.
        QTest::newRow("en 1000") << "en" << 1000 << "1,000"
                                 << "1,000 piastres";
        QTest::newRow("en 45000") << "en" << 45000 << "45,000"
                                  << "45,000 piastres";
        QTest::newRow("en 500000") << "en" << 500000 << "500,000"
                                   << "500,000 piastres";
        // The noun follows the magnitude, not the sign: -1 is singular just as 1 is.
        QTest::newRow("en -1") << "en" << -1 << "-1"
                               << "-1 piastre";
        // The minus is not counted as a digit, so no comma may follow it: "-999", not "-,999".
        QTest::newRow("en -999") << "en" << -999 << "-999"
                                 << "-999 piastres";
        QTest::newRow("en -1500") << "en" << -1500 << "-1,500"
                                  << "-1,500 piastres";
        QTest::newRow("en INT_MAX") << "en" << INT_MAX << "2,147,483,647"
                                    << "2,147,483,647 piastres";
        QTest::newRow("en INT_MIN") << "en" << INT_MIN << "-2,147,483,648"
                                    << "-2,147,483,648 piastres";
    }
    void eachLanguageWritesItsNumbers() {
        QFETCH(QString, language);
        QFETCH(int, value);
        QFETCH(QString, number);
        QFETCH(QString, money);
        QVERIFY(SetGameLanguage(language));
        QCOMPARE(ShownNumber(value), number);
        QCOMPARE(Piastres(value), money);
    }
};

// Each row plays in a game of its own, started by PlayIn, so the money, status or ship set for one
// row is not carried into the next.
class NumbersOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // The language goes back before the harness is checked, so it is restored even when that
        // check fails.
        SetGameLanguage(QStringLiteral("ru"));
        CHECK_HARNESS();
    }

    // The windows that show the player's money, prices and sums, in both languages.
    void windowsShowSumsAsTheLanguageWritesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("shown");
        const QList<std::tuple<const char *, const char *, const char *>> rows = {
            {"status panel", "123456|45000|-1500", "123,456|45,000|-1,500"},
            {"moneylender", "123456|45000|999", "123,456|45,000|999"},
            {"purchase", "1500|45000", "1,500|45,000"},
            {"unique ship", "500000", "500,000"},
            {"repair", "40000|40000", "40,000|40,000"},
            {"hiring", "4000|20000", "4,000|20,000"},
            {"cargo offer", "150000", "150,000"},
            {"loan refused", "2000", "2,000"},
        };
        // Each place gives two rows, such as "ru purchase" and "en purchase", whose expected texts
        // differ only in the commas. Qt Test turns a streamed C string into a QString, as these
        // columns need.
        for (const auto &[where, russian, english] : rows) {
            QTest::addRow("ru %s", where) << "ru" << where << russian;
            QTest::addRow("en %s", where) << "en" << where << english;
        }
    }
    void windowsShowSumsAsTheLanguageWritesThem() {
        QFETCH(QString, language);
        QFETCH(QString, where);
        QFETCH(QString, shown);
        QVERIFY(PlayIn(language));
        QCOMPARE(NumbersIn(Shown(where)), shown);
    }

    // The amount box offers plain digits, and takes back a sum written either way English
    // writes it; the Russian game takes digits only, as it always has.
    void typedSumsAreReadBack_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("deposit");
        QTest::newRow("ru digits") << "ru"
                                   << "1500" << 1500;
        // An expected deposit of 0 stands for a refused sum: the Russian game does not take the
        // comma.
        QTest::newRow("ru grouped") << "ru"
                                    << "1,500" << 0;
        QTest::newRow("en digits") << "en"
                                   << "1500" << 1500;
        QTest::newRow("en grouped") << "en"
                                    << "1,500" << 1500;
        // A comma is taken only where it parts groups of three digits, so "1,50" is refused and
        // not read as 150.
        QTest::newRow("en grouped wrongly") << "en"
                                            << "1,50" << 0;
        QTest::newRow("en two groups") << "en"
                                       << "1,000,000" << 1000000;
    }
    void typedSumsAreReadBack() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(int, deposit);
        QVERIFY(PlayIn(language));
        Game.StatusId = 1;
        // More than the largest sum typed, 1,000,000, so a refusal can only come from the way the
        // sum is written.
        Game.Money = 2000000;
        QString offered;
        const bool visited =
            expectModal<TForm6>([] { Form1->Button5->click(); },
                                [&](TForm6 *lender) {
                                    expectModal<TForm8>([&] { lender->Button3->click(); },
                                                        [&](TForm8 *dialog) {
                                                            // The sum offered is read before the box is cleared.
                                                            // It must be "2000000" in English too, without
                                                            // commas.
                                                            offered = dialog->Edit1->text();
                                                            dialog->Edit1->clear();
                                                            TypeText(dialog->Edit1, typed);
                                                            dialog->Button1->click();
                                                            // A sum that is taken closes the dialog, while a
                                                            // refused one leaves it open. Button2 is needed only
                                                            // then, or the modal call would not end.
                                                            if (dialog->isVisible())
                                                                dialog->Button2->click();
                                                        });
                                    lender->Button4->click();
                                });
        QVERIFY(visited);
        QCOMPARE(offered, QString::number(2000000));
        QVERIFY2(Game.Deposit == deposit, qPrintable(harness().messages.join(QLatin1Char('|'))));
        // What goes into the deposit leaves the purse: 1500 leaves 1998500, and a refusal leaves
        // all 2000000.
        QCOMPARE(Game.Money, 2000000 - deposit);
        // A refusal gives exactly one message, in the language being played, with the sum quoted
        // as typed, its commas included.
        if (deposit == 0)
            QCOMPARE(harness().messages,
                     QStringList{
                         QCoreApplication::translate("Platform", "\"%1\" не является целым числом")
                             .arg(typed)});
    }
};

TRITONIA_TEST(NumbersTest);
TRITONIA_TEST(NumbersOnScreenTest);
#include "numbers_test.moc"
