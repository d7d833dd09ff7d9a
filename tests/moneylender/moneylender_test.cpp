// The moneylender: loans by status, repayments, deposits, withdrawals, every refusal in its
// order, the buttons, and the budget fields kept current all game long.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "desktop/platform.h"
#include "moneylender/amount_dialog.h"
#include "moneylender/moneylender.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"
#include "tests/support/registry.h"

#include <utility>

namespace {
// Drives the moneylender's window and its amount dialog through their buttons and checks the
// balances, day counters, messages and labels that result. Most tests set the shared Game state,
// call Operate for one full visit, then compare the returned Deal, the harness's message list and
// Game. Operate nests two modal windows, and both must be closed before it can return. Tests that
// need to look at the moneylender between steps open the windows themselves and read the buttons
// through Offered.
const QString tooMuchWork = QStringLiteral("Сначала заработай столько!");
// Serves two operations: deposits below 20 and part repayments below 20 get the same answer.
const QString tooSmallToKeep = QStringLiteral("Такие маленькие суммы не беру!");
const QString tooSmallToLend = QStringLiteral("Такие маленькие суммы в долг не даю!");
const QString moreThanOwed = QStringLiteral("А мне больше и не надо!");
const QString moreThanKept = QStringLiteral("Всё, что должен я отдам, но не больше!");
const QString tooSmallToFetch =
    QStringLiteral("За такой мелочью каждый раз в карман я лезть не буду");

// The limit is part of the text, so comparing the message also checks which limit was applied.
QString TooGreedy(int limit) {
    return QStringLiteral("А... губу раскатал... Больше %1 не дам!!").arg(limit);
}

// What one trip to the amount dialog showed and did.
struct Deal {
    bool opened = false;       // the dialog appeared
    QString caption;           // its operation button
    QString proposed;          // the sum it offered
    bool closedItself = false; // the operation went through and closed it
};

// At the moneylender: presses the operation button named (Button1, Button2, Button3, Button5),
// replaces the proposed sum with typed (unless it is null), presses the operation, then
// backs out with "Ой, нет, не хочу !" if the dialog is still open, and leaves the moneylender.
Deal Operate(const char *operation, const QString &typed = QString()) {
    // Filled in from inside the nested lambdas, which hold it by reference; it is complete once
    // both windows have closed.
    Deal deal;
    const bool visited = expectModal<TForm6>(
        [] { Form1->Button5->click(); },
        [&](TForm6 *lender) {
            // Looks the button up by object name, so the string passed in must equal the name the
            // form gives its button.
            QPushButton *button = lender->findChild<QPushButton *>(QString::fromLatin1(operation));
            deal.opened =
                expectModal<TForm8>([&] { button->click(); },
                                    [&](TForm8 *dialog) {
                                        deal.caption = dialog->Button1->text();
                                        deal.proposed = dialog->Edit1->text();
                                        // Null and empty differ here. QString() keeps the proposed
                                        // sum, while "" goes on to clear the box and types
                                        // nothing, which is how the empty input is tested.
                                        if (!typed.isNull()) {
                                            // The proposed sum must go first. Selecting it would
                                            // be enough for typed digits, but an empty string
                                            // sends no keys, so the Backspace does the clearing.
                                            dialog->Edit1->selectAll();
                                            QTest::keyClick(dialog->Edit1, Qt::Key_Backspace);
                                            TypeText(dialog->Edit1, typed);
                                        }
                                        dialog->Button1->click();
                                        // Read straight after the click and before backing out,
                                        // since afterwards the dialog is closed either way. A
                                        // refusal leaves it visible.
                                        deal.closedItself = !dialog->isVisible();
                                        if (dialog->isVisible())
                                            dialog->Button2->click();
                                    });
            // Ends the outer modal loop; without it the click that opened the moneylender would
            // not return.
            lender->Button4->click();
        });
    // A deal counts as opened only when the moneylender's own window appeared as well.
    if (!visited)
        deal.opened = false;
    return deal;
}

// The four operation buttons' enabled states as a word: borrow, repay, deposit, withdraw.
QString Offered(TForm6 *lender) {
    // Button4 is the exit and is left out, so the digits stand for Button1, 2, 3 and 5. For
    // example "0110" means that repaying and depositing are offered, borrowing and withdrawing
    // not.
    QString word;
    for (QPushButton *button : {lender->Button1, lender->Button2, lender->Button3, lender->Button5})
        word += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return word;
}
} // namespace

class MoneylenderTest : public GameTest {
    Q_OBJECT

public:
    MoneylenderTest() : GameTest(Start::NewGame) {}

protected:
    // Status 0 is turned away at the door, so the tests start from status 1, whose loan limit is
    // 200. Tests that need another status overwrite it.
    void prepare() override { Game.StatusId = 1; }

private slots:
    void windowsAsDesigned() {
        QCOMPARE(Form6->Button1->text(), QStringLiteral("Взять в долг"));
        QCOMPARE(Form6->Button2->text(), QStringLiteral("Отдать долг"));
        QCOMPARE(Form6->Button3->text(), QStringLiteral("Отдать на хранение"));
        QCOMPARE(Form6->Button5->text(), QStringLiteral("Забрать свои деньги"));
        QCOMPARE(Form6->Button4->text(), QStringLiteral("Выход здесь"));
        // All four are off before the first visit even though the status is 1: opening the window
        // or a tick of its timer works them out.
        QCOMPARE(Offered(Form6), QStringLiteral("0000"));
        QCOMPARE(Form8->Button2->text(), QStringLiteral("Ой, нет, не хочу !"));
    }

    void beggarIsTurnedAway() {
        Game.StatusId = 0;
        // With these balances anyone of a higher status would be offered "0111", so the zeros
        // below come from the status alone.
        Game.Debt = 50;
        Game.Deposit = 50;
        QVERIFY(expectModal<TForm6>([] { Form1->Button5->click(); },
                                    [](TForm6 *lender) {
                                        QCOMPARE(Offered(lender), QStringLiteral("0000"));
                                        // A tick works the buttons out again and must not undo the
                                        // refusal.
                                        lender->Timer1Timer();
                                        QCOMPARE(Offered(lender), QStringLiteral("0000"));
                                        lender->Button4->click();
                                    }));
        QCOMPARE(harness().messages,
                 QStringList{"Голодранец, тебе здесь нечего делать! Проваливай!"});
        // Operate now clicks a disabled button, so no dialog opens and expectModal warns. The
        // expected warning has to be announced beforehand, and Qt Test fails the test if it never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "expectModal: no window appeared");
        QVERIFY(!Operate("Button1").opened);
    }

    void loanLimitByStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("limit");
        // The limit is looked up by status and follows no formula. Each row tries one piastre
        // above it and then the limit itself.
        QTest::newRow("worker") << 1 << 200;
        QTest::newRow("fisherman") << 2 << 350;
        QTest::newRow("bouncer") << 3 << 500;
        QTest::newRow("messenger") << 4 << 900;
        QTest::newRow("merchant") << 5 << 2000;
    }
    void loanLimitByStatus() {
        QFETCH(int, status);
        QFETCH(int, limit);
        Game.StatusId = status;
        Game.Money = 7;

        // For a worker this types 201 against a limit of 200. The refusal must leave the debt at 0
        // and the money at 7.
        Deal deal = Operate("Button1", QString::number(limit + 1));
        QVERIFY(deal.opened);
        QCOMPARE(deal.caption, QStringLiteral("Взять в долг !"));
        QCOMPARE(deal.proposed, QString::number(limit));
        QVERIFY(!deal.closedItself);
        QCOMPARE(harness().messages, QStringList{TooGreedy(limit)});
        QCOMPARE(Game.Debt, 0);
        QCOMPARE(Game.Money, 7);

        // A value other than 0, so that the reset made by a new loan can be seen.
        Game.DebtDays = 5;
        QVERIFY(Operate("Button1").closedItself); // the proposed sum as it stands
        QCOMPARE(Game.Debt, limit);
        QCOMPARE(Game.Money, 7 + limit);
        QCOMPARE(Game.DebtDays, 0);
        // Both money labels on the main form are current as soon as the visit ends; the test makes
        // no tick of its own.
        QCOMPARE(Form1->Label21->text(), QString::number(7 + limit) + " пиастров");
        QCOMPARE(Form1->Label28->text(), QString::number(7 + limit) + " пиастров");
        QCOMPARE(Form6->LoanLimit, limit);
    }

    void borrowingRefusals_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one too many") << "201" << QStringList{TooGreedy(200)};
        // Compared with the limit before it is added to anything: the 10 piastres held plus this
        // sum would not fit a 32-bit int.
        QTest::newRow("the most there is") << "2147483647" << QStringList{TooGreedy(200)};
        QTest::newRow("19") << "19" << QStringList{tooSmallToLend};
        QTest::newRow("zero") << "0" << QStringList{tooSmallToLend};
        // Negative sums need no rule of their own, since they fall under the minimum of 20.
        QTest::newRow("negative") << "-500" << QStringList{tooSmallToLend};
    }
    void borrowingRefusals() {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Game.Money = 10;
        const Deal deal = Operate("Button1", typed);
        QVERIFY(deal.opened);
        QVERIFY(!deal.closedItself);
        QCOMPARE(harness().messages, messages);
        QCOMPARE(Game.Money, 10);
        QCOMPARE(Game.Debt, 0);
    }

    void smallestLoan() {
        Game.DebtDays = 3;
        // 20 is the lowest sum lent, one above the refused 19. Money ends at 20 as well, because a
        // new game starts with none.
        QVERIFY(Operate("Button1", "20").closedItself);
        QCOMPARE(Game.Debt, 20);
        QCOMPARE(Game.Money, 20);
        QCOMPARE(Game.DebtDays, 0);
        QVERIFY(harness().messages.isEmpty());
    }

    void depositing_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        // Two checks run one after the other, and both may speak: more than the money held, then
        // less than 20. Unlike a debt or a deposit, the whole purse gets no exemption, so all of
        // 15 is still refused.
        QTest::newRow("the proposed 15") << 15 << QString() << QStringList{tooSmallToKeep};
        QTest::newRow("30 of 15") << 15 << "30" << QStringList{tooMuchWork};
        QTest::newRow("15 of 10") << 10 << "15" << QStringList{tooMuchWork, tooSmallToKeep};
        // Exactly the smallest sum is not too small: only the money is missing.
        QTest::newRow("20 of 10") << 10 << "20" << QStringList{tooMuchWork};
        QTest::newRow("negative") << 100 << "-20" << QStringList{tooSmallToKeep};
        QTest::newRow("all 100") << 100 << QString() << QStringList{};
        QTest::newRow("20 of 100") << 100 << "20" << QStringList{};
    }
    void depositing() {
        QFETCH(int, money);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Game.Money = money;
        // Starting values other than 0 show that a deposit is added to what is there and restarts
        // DepositDays, while DebtDays is left alone.
        Game.Deposit = 5;
        Game.DepositDays = 4;
        Game.DebtDays = 4;
        const Deal deal = Operate("Button3", typed);
        QVERIFY(deal.opened);
        QCOMPARE(deal.caption, QStringLiteral("Отдать на хранение !"));
        QCOMPARE(deal.proposed, QString::number(money));
        QCOMPARE(harness().messages, messages);
        QCOMPARE(deal.closedItself, messages.isEmpty());
        // The sum expected to move: nothing after a refusal, the proposed amount when nothing was
        // typed, otherwise the typed number. For "20 of 100" the money goes to 80 and the deposit
        // from 5 to 25.
        const int sum = messages.isEmpty() ? (typed.isNull() ? money : typed.toInt()) : 0;
        QCOMPARE(Game.Money, money - sum);
        QCOMPARE(Game.Deposit, 5 + sum);
        QCOMPARE(Game.DepositDays, messages.isEmpty() ? 0 : 4);
        QCOMPARE(Game.DebtDays, 4);
        if (messages.isEmpty())
            QCOMPARE(Form1->Label21->text(), QString::number(money - sum) + " пиастров");
    }

    void repaying_data() {
        QTest::addColumn<int>("debt");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        // Three checks in a fixed order: more than owed, more than held, then below 20 unless it
        // is the whole debt. Here 150 breaks the first two, and both messages appear in that
        // order.
        QTest::newRow("more than both")
            << 100 << 50 << "150" << QStringList{moreThanOwed, tooMuchWork};
        QTest::newRow("more than owed") << 100 << 500 << "120" << QStringList{moreThanOwed};
        QTest::newRow("more than held") << 100 << 50 << "80" << QStringList{tooMuchWork};
        QTest::newRow("the proposed whole debt") << 100 << 500 << QString() << QStringList{};
        QTest::newRow("part of it") << 100 << 500 << "20" << QStringList{};
        QTest::newRow("all the money") << 100 << 50 << "50" << QStringList{};
        // Small sums get an answer, as the other three operations give.
        QTest::newRow("19") << 100 << 500 << "19" << QStringList{tooSmallToKeep};
        QTest::newRow("zero") << 100 << 500 << "0" << QStringList{tooSmallToKeep};
        QTest::newRow("negative") << 100 << 500 << "-30" << QStringList{tooSmallToKeep};
        QTest::newRow("small and too much")
            << 100 << 5 << "10" << QStringList{tooMuchWork, tooSmallToKeep};
        // The last few piastres of a debt are taken, however few.
        QTest::newRow("whole debt of 15") << 15 << 500 << "15" << QStringList{};
        QTest::newRow("whole debt of 1") << 1 << 500 << QString() << QStringList{};
        QTest::newRow("20 against a debt of 15") << 15 << 500 << "20" << QStringList{moreThanOwed};
        QTest::newRow("part of a debt of 15") << 15 << 500 << "10" << QStringList{tooSmallToKeep};
        // Being the whole debt lifts the minimum only; the money still has to be there, so a
        // single message comes.
        QTest::newRow("whole debt of 15, money 10") << 15 << 10 << "15" << QStringList{tooMuchWork};
    }
    void repaying() {
        QFETCH(int, debt);
        QFETCH(int, money);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Game.Debt = debt;
        Game.Money = money;
        // Repaying leaves the day count as it is, even when the debt goes to 0. Only a new loan
        // sets it back.
        Game.DebtDays = 3;
        const Deal deal = Operate("Button2", typed);
        QVERIFY(deal.opened);
        QCOMPARE(deal.caption, QStringLiteral("Отдать долг !"));
        QCOMPARE(deal.proposed, QString::number(debt));
        QCOMPARE(harness().messages, messages);
        QCOMPARE(deal.closedItself, messages.isEmpty());
        // With nothing typed the dialog proposes the whole debt, so that is the sum paid: 100 owed
        // and 500 held become 0 and 400.
        const int sum = messages.isEmpty() ? (typed.isNull() ? debt : typed.toInt()) : 0;
        QCOMPARE(Game.Debt, debt - sum);
        QCOMPARE(Game.Money, money - sum);
        QCOMPARE(Game.DebtDays, 3);
        if (messages.isEmpty())
            QCOMPARE(Form1->Label28->text(), QString::number(money - sum) + " пиастров");
    }

    void withdrawing_data() {
        QTest::addColumn<int>("deposit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        // Two checks: more than is kept, then below 20 unless it takes the whole deposit. One
        // piastre too many is refused outright and not cut down to 100.
        QTest::newRow("more than kept") << 100 << "101" << QStringList{moreThanKept};
        QTest::newRow("19") << 100 << "19" << QStringList{tooSmallToFetch};
        QTest::newRow("negative") << 100 << "-1" << QStringList{tooSmallToFetch};
        QTest::newRow("the proposed whole deposit") << 100 << QString() << QStringList{};
        QTest::newRow("20") << 100 << "20" << QStringList{};
        // The last few piastres of a deposit come back, however few.
        QTest::newRow("whole deposit of 15") << 15 << QString() << QStringList{};
        QTest::newRow("20 of 15") << 15 << "20" << QStringList{moreThanKept};
        QTest::newRow("10 of 15") << 15 << "10" << QStringList{tooSmallToFetch};
    }
    void withdrawing() {
        QFETCH(int, deposit);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Game.Deposit = deposit;
        // A purse below zero does not stop a withdrawal. Taking all of 100 brings the money from
        // -40 to 60, and taking 20 brings it to -20.
        Game.Money = -40;
        Game.DepositDays = 2;
        const Deal deal = Operate("Button5", typed);
        QVERIFY(deal.opened);
        QCOMPARE(deal.caption, QStringLiteral("Забрать свои деньги !"));
        QCOMPARE(deal.proposed, QString::number(deposit));
        QCOMPARE(harness().messages, messages);
        QCOMPARE(deal.closedItself, messages.isEmpty());
        const int sum = messages.isEmpty() ? (typed.isNull() ? deposit : typed.toInt()) : 0;
        QCOMPARE(Game.Deposit, deposit - sum);
        QCOMPARE(Game.Money, -40 + sum);
        // Unlike a deposit, a withdrawal does not restart the count of days.
        QCOMPARE(Game.DepositDays, 2);
        if (messages.isEmpty())
            QCOMPARE(Form1->Label21->text(), QString::number(-40 + sum) + " пиастров");
    }

    // In another language the captions change and the dialog still does what it was asked.
    void operationsInAnotherLanguage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("before"); // money, debt, deposit
        QTest::addColumn<QList<int>>("after");
        // Nothing is typed in these rows, so each moves the proposed sum. Here that is the
        // worker's limit of 200: money 10 becomes 210 and the debt 200.
        QTest::newRow("borrow") << "Button1"
                                << "Borrow !" << QList<int>{10, 0, 0} << QList<int>{210, 200, 0};
        QTest::newRow("repay") << "Button2"
                               << "Repay !" << QList<int>{100, 50, 0} << QList<int>{50, 0, 0};
        QTest::newRow("deposit") << "Button3"
                                 << "Deposit !" << QList<int>{100, 0, 0} << QList<int>{0, 0, 100};
        QTest::newRow("withdraw") << "Button5"
                                  << "Withdraw !" << QList<int>{0, 0, 60} << QList<int>{60, 0, 0};
    }
    void operationsInAnotherLanguage() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        // A named local, so it lives until the test returns and covers the whole visit. The keys
        // join the form's class name and the Russian caption; the operation must not be chosen by
        // comparing that caption.
        const FewWords english({{"TForm8|Взять в долг !", "Borrow !"},
                                {"TForm8|Отдать долг !", "Repay !"},
                                {"TForm8|Отдать на хранение !", "Deposit !"},
                                {"TForm8|Забрать свои деньги !", "Withdraw !"}});
        Game.Money = before[0];
        Game.Debt = before[1];
        Game.Deposit = before[2];
        const Deal deal = Operate(qPrintable(button));
        QVERIFY(deal.opened);
        QCOMPARE(deal.caption, caption);
        QVERIFY(deal.closedItself);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into separate macro arguments.
        QCOMPARE((QList<int>{Game.Money, Game.Debt, Game.Deposit}), after);
        QVERIFY(harness().messages.isEmpty());
    }

    void textThatIsNoNumber_data() {
        QTest::addColumn<QString>("typed");
        // None of the rows converts to a 32-bit int. The third has digits only but is out of
        // range, while 2147483647 still converts and is refused by the loan limit instead.
        QTest::newRow("letters") << "сто";
        QTest::newRow("empty") << "";
        QTest::newRow("too big") << "99999999999";
        QTest::newRow("fraction") << "20.5";
    }
    void textThatIsNoNumber() {
        QFETCH(QString, typed);
        Game.Money = 300;
        for (const char *operation : {"Button1", "Button3"}) {
            // Two operations share one test, so the first one's message must go before the second
            // is compared.
            harness().messages.clear();
            const Deal deal = Operate(operation, typed);
            QVERIFY(deal.opened);
            QVERIFY(!deal.closedItself);
            // Exactly one message: a failed conversion ends the attempt before the checks on the
            // sum can add theirs.
            QCOMPARE(harness().messages, QStringList{ConversionErrorText(typed)});
            QCOMPARE(Game.Money, 300);
            QCOMPARE(Game.Debt, 0);
            QCOMPARE(Game.Deposit, 0);
        }
    }

    void cancellingChangesNothing() {
        Game.Money = 300;
        bool opened = false;
        QVERIFY(expectModal<TForm6>([] { Form1->Button5->click(); },
                                    [&](TForm6 *lender) {
                                        // The inner result is carried out in a variable and
                                        // checked at the end, so the moneylender is still left
                                        // through Button4 if the dialog does not appear.
                                        opened = expectModal<TForm8>(
                                            [&] { lender->Button3->click(); },
                                            [](TForm8 *dialog) { dialog->Button2->click(); });
                                        lender->Button4->click();
                                    }));
        QVERIFY(opened);
        QCOMPARE(Game.Money, 300);
        QCOMPARE(Game.Deposit, 0);
        QVERIFY(harness().messages.isEmpty());
    }

    void buttonRule_data() {
        QTest::addColumn<int>("debt");
        QTest::addColumn<int>("deposit");
        QTest::addColumn<QString>("offered");
        // Borrowing needs a debt of 0 or less, repaying a debt above 0 and withdrawing a deposit
        // above 0; depositing is open in every row. The last row shows that negative balances
        // count as nothing owed or kept.
        QTest::newRow("nothing owed or kept") << 0 << 0 << "1010";
        QTest::newRow("in debt") << 1 << 0 << "0110";
        QTest::newRow("a deposit") << 0 << 1 << "1011";
        QTest::newRow("both") << 300 << 50 << "0111";
        QTest::newRow("negative debt") << -15 << -3 << "1010";
    }
    void buttonRule() {
        QFETCH(int, debt);
        QFETCH(int, deposit);
        QFETCH(QString, offered);
        Game.Debt = debt;
        Game.Deposit = deposit;
        QVERIFY(expectModal<TForm6>([] { Form1->Button5->click(); },
                                    [&](TForm6 *lender) {
                                        // The window has only just opened, so the buttons are
                                        // already right before the test makes a tick.
                                        QCOMPARE(Offered(lender), offered);
                                        // The next tick follows the balances as they change.
                                        Game.Debt = 0;
                                        Game.Deposit = 0;
                                        lender->Timer1Timer();
                                        QCOMPARE(Offered(lender), QStringLiteral("1010"));
                                        Game.Debt = debt;
                                        Game.Deposit = deposit;
                                        lender->Timer1Timer();
                                        QCOMPARE(Offered(lender), offered);
                                        // Losing the status during a visit closes all four at the
                                        // next tick. No message comes with it, as the turning away
                                        // is spoken on opening.
                                        Game.StatusId = 0;
                                        lender->Timer1Timer();
                                        QCOMPARE(Offered(lender), QStringLiteral("0000"));
                                        lender->Button4->click();
                                    }));
        QVERIFY(harness().messages.isEmpty());
    }

    void oneLoanAtATime() {
        // Straight after a loan the moneylender lends no more, without waiting for a tick.
        QVERIFY(expectModal<TForm6>(
            [] { Form1->Button5->click(); },
            [](TForm6 *lender) {
                QVERIFY(expectModal<TForm8>([&] { lender->Button1->click(); },
                                            [](TForm8 *dialog) { dialog->Button1->click(); }));
                // Checked with no tick in between: the operation itself refreshes both the buttons
                // and the debt shown in Label5.
                QCOMPARE(Offered(lender), QStringLiteral("0110"));
                QCOMPARE(lender->Label5->text(), QStringLiteral("200"));
                // Clicking a disabled button does nothing, so no second dialog can be reached.
                QCOMPARE(countModals([&] { lender->Button1->click(); }), 0);
                // Paid back in full: borrowing opens again.
                QVERIFY(expectModal<TForm8>([&] { lender->Button2->click(); },
                                            [](TForm8 *dialog) { dialog->Button1->click(); }));
                QCOMPARE(Offered(lender), QStringLiteral("1010"));
                lender->Button4->click();
            }));
        // Borrowed and repaid 200 from an empty purse, so both balances end at 0.
        QCOMPARE(Game.Debt, 0);
        QCOMPARE(Game.Money, 0);
    }

    void limitIsSetOnOpening() {
        Game.StatusId = 2;
        // The refused 0 moves no money; the visit is made only so that opening sets the limit.
        QVERIFY(Operate("Button1", "0").opened);
        QCOMPARE(Form6->LoanLimit, 350);
        // Promoted while away: the next visit knows it.
        Game.StatusId = 5;
        // The refused 0 left a message of its own, which would spoil the comparison two lines on.
        harness().messages.clear();
        QCOMPARE(Operate("Button1", "2001").proposed, QStringLiteral("2000"));
        QCOMPARE(harness().messages, QStringList{TooGreedy(2000)});
        // A beggar's visit leaves the last limit alone.
        Game.StatusId = 0;
        // A beggar's button is disabled, so the dialog's absence and the warning about it are
        // expected.
        QTest::ignoreMessage(QtWarningMsg, "expectModal: no window appeared");
        QVERIFY(!Operate("Button1").opened);
        QCOMPARE(Form6->LoanLimit, 2000);
    }

    void refresherRunsAllGameLong() {
        // The timer works twice a second although the window is hidden, because the main form's
        // budget labels depend on it as well.
        QCOMPARE(Form6->Timer1->interval(), 500);
        QVERIFY(TimerEnabled(Form6->Timer1));
        QVERIFY(Form6->Timer1->isActive());
        QVERIFY(!Form6->isVisible());
        Game.Money = 1234;
        Game.Debt = -7;
        Game.Deposit = 2147483647;
        Form6->Timer1Timer();
        // One tick writes each balance twice: with the currency on the main form and as a bare
        // number on the moneylender's. Negative and largest values are shown unchanged.
        QCOMPARE(Form1->Label28->text(), QStringLiteral("1234 пиастров"));
        QCOMPARE(Form1->Label29->text(), QStringLiteral("-7 пиастров"));
        QCOMPARE(Form1->Label30->text(), QStringLiteral("2147483647 пиастров"));
        QCOMPARE(Form6->Label4->text(), QStringLiteral("1234"));
        QCOMPARE(Form6->Label5->text(), QStringLiteral("-7"));
        QCOMPARE(Form6->Label6->text(), QStringLiteral("2147483647"));
        // Still running after a visit.
        Game.Deposit = 0;
        // The deposit was put back to 0 first; with 2147483647 kept, another 20 would not fit and
        // the operation would be refused.
        QVERIFY(Operate("Button3", "20").closedItself);
        QVERIFY(Form6->Timer1->isActive());
    }

    void refresherTicksInsideAMessage() {
        // The budget fields follow the money while a refusal is still on the screen.
        Game.Money = 10;
        // Runs as the refusal is given, standing for a timer tick that arrives while the message
        // is open. The click on the operation has not finished by then.
        harness().onMessage = [](const QString &) {
            Game.Money = 777;
            Form6->Timer1Timer();
        };
        QVERIFY(Operate("Button3", "50").opened);
        // The check had already failed against the old 10 piastres, and the 777 that arrived
        // meanwhile brings no second answer.
        QCOMPARE(harness().messages, QStringList{tooMuchWork});
        QCOMPARE(Form1->Label28->text(), QStringLiteral("777 пиастров"));
    }

    // Near the 32-bit limit an operation whose balance would not fit is not made at all.
    void operationsThatWouldNotFitAreRefused_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("deposit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString purseFull = QStringLiteral("Куда тебе столько? В кошелёк уже не влезет!");
        const QString chestFull = QStringLiteral("Столько и в мой сундук не влезет!");
        // 2147483000 + 2000 is 2147485000, above the largest int 2147483647. The 2000 breaks no
        // other rule in any row: it equals the limit of status 5 and lies below the 5000 kept or
        // held.
        QTest::newRow("loan") << "Button1" << 2147483000 << 0 << "2000" << purseFull;
        QTest::newRow("withdrawal") << "Button5" << 2147483000 << 5000 << "2000" << purseFull;
        QTest::newRow("deposit") << "Button3" << 5000 << 2147483000 << "2000" << chestFull;
    }
    void operationsThatWouldNotFitAreRefused() {
        QFETCH(QString, operation);
        QFETCH(int, money);
        QFETCH(int, deposit);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        Game.StatusId = 5;
        Game.Money = money;
        Game.Deposit = deposit;
        const Deal deal = Operate(qPrintable(operation), typed);
        QVERIFY(deal.opened);
        QVERIFY(!deal.closedItself);
        QCOMPARE(harness().messages, QStringList{refusal});
        // Nothing is cut down to fit: the money, deposit, debt and day count all stay as they
        // were.
        QCOMPARE(Game.Money, money);
        QCOMPARE(Game.Deposit, deposit);
        QCOMPARE(Game.Debt, 0);
        QCOMPARE(Game.DebtDays, 0);
    }

    // Right up to the limit the operation is made.
    void operationReachingTheLimitIsMade() {
        Game.StatusId = 5;
        // 2147481647 + 2000 is exactly 2147483647, so the check must refuse only sums above the
        // limit, not the limit itself.
        Game.Money = 2147481647;
        QVERIFY(Operate("Button1", "2000").closedItself);
        QCOMPARE(Game.Money, 2147483647);
        QCOMPARE(Game.Debt, 2000);
        QVERIFY(harness().messages.isEmpty());
    }
};

// As the class with Q_OBJECT is declared in this source file, the moc output must be included
// after it.
TRITONIA_TEST(MoneylenderTest);
#include "moneylender_test.moc"
