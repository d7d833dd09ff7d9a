/*
 * Carries out the moneylender's four operations on the shared game state. SetOperation must come
 * first: it sets both the button's caption and the branch Button1Click takes with the parsed sum.
 * Each branch checks its limits before touching a balance, so a refused sum changes nothing and
 * leaves the dialog open for another try; an accepted one ends in Done, which shows the money and
 * closes.
 */
#include "moneylender/amount_dialog.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "moneylender/moneylender.h"

#include <limits>

TForm8 *Form8 = nullptr;

namespace {
// The moneylender does not stoop to smaller sums.
constexpr qint32 smallestSum = 20;

// The whole remainder is always welcome, however small: otherwise a few piastres of debt
// could never be paid off and a few of deposit never taken back.
bool WholeRemainder(qint32 sum, qint32 balance) {
    // With a debt of 7, repaying 7 passes although it is under 20, while 5 does not. The test for
    // a positive sum keeps a zero from matching an empty balance.
    return sum > 0 && sum == balance;
}

// A balance that would pass the most a purse or a chest can hold: the operation is not made.
bool Fits(qint64 balance) {
    // Callers add in 64 bits before asking: 2147483647 + 20 would overflow a qint32 before it
    // could be compared.
    return balance >= std::numeric_limits<qint32>::min() &&
           balance <= std::numeric_limits<qint32>::max();
}
// Only marked for translation here; tr looks the text up when the message is shown.
const char *const purseFull =
    QT_TRANSLATE_NOOP("TForm8", "Куда тебе столько? В кошелёк уже не влезет!");
const char *const chestFull = QT_TRANSLATE_NOOP("TForm8", "Столько и в мой сундук не влезет!");
} // namespace

TForm8::TForm8(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(211, 96);
    CentreOnDesktop();
    SetBackground(Edit1, Colours::Silver);
    SetTextColour(Edit1, Colours::Maroon);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

QString TForm8::Caption(Operation operation) {
    switch (operation) {
    case Operation::Borrow:
        return tr("Взять в долг !");
    case Operation::Repay:
        return tr("Отдать долг !");
    case Operation::Deposit:
        return tr("Отдать на хранение !");
    case Operation::Withdraw:
        return tr("Забрать свои деньги !");
    }
    return QString();
}

void TForm8::SetOperation(Operation operation) {
    operation_ = operation;
    Button1->setText(Caption(operation));
}

void TForm8::Button1Click() {
    qint32 sum = 0;
    // Text that does not parse ends here, with the dialog still open and no balance touched.
    if (!StrToInt(Edit1->text(), sum))
        return;
    if (!operation_)
        return;
    switch (*operation_) {
    case Operation::Borrow:
        Borrow(sum);
        break;
    case Operation::Deposit:
        PutOnDeposit(sum);
        break;
    case Operation::Repay:
        Repay(sum);
        break;
    case Operation::Withdraw:
        Withdraw(sum);
        break;
    }
}

void TForm8::Button2Click() {
    Close();
}

void TForm8::Borrow(qint32 sum) {
    const qint32 limit = Form6->LoanLimit;
    if (sum >= smallestSum && sum <= limit) {
        // A loan raises purse and debt together, so both totals must fit before either changes. If
        // neither fits, the purse message is the one shown.
        if (!Fits(qint64(Game.Money) + sum) || !Fits(qint64(Game.Debt) + sum)) {
            ShowMessage(Fits(qint64(Game.Money) + sum) ? tr(chestFull) : tr(purseFull));
            return;
        }
        Game.Debt = SatAdd(Game.Debt, sum);
        Game.Money = SatAdd(Game.Money, sum);
        Game.DebtDays = 0;
        Done();
        return;
    }
    if (sum > limit)
        ShowMessage(tr("А... губу раскатал... Больше %1 не дам!!").arg(ShownNumber(limit)));
    if (sum < smallestSum)
        ShowMessage(tr("Такие маленькие суммы в долг не даю!"));
}

void TForm8::PutOnDeposit(qint32 sum) {
    if (sum >= smallestSum && sum <= Game.Money) {
        if (!Fits(qint64(Game.Deposit) + sum)) {
            ShowMessage(tr(chestFull));
            return;
        }
        Game.Deposit = SatAdd(Game.Deposit, sum);
        Game.Money = SatSub(Game.Money, sum);
        // Adding to an old deposit restarts its count of days as well; Withdraw leaves the count
        // alone.
        Game.DepositDays = 0;
        Done();
        return;
    }
    // Both refusals can follow one another: with 10 in the purse, a sum of 15 is too much and too
    // small at once.
    if (sum > Game.Money)
        ShowMessage(tr("Сначала заработай столько!"));
    if (sum < smallestSum)
        ShowMessage(tr("Такие маленькие суммы не беру!"));
}

void TForm8::Repay(qint32 sum) {
    const bool enough = sum >= smallestSum || WholeRemainder(sum, Game.Debt);
    // No Fits check is needed here: the sum is positive and exceeds neither balance, so both only
    // shrink.
    if (sum <= Game.Debt && sum <= Game.Money && enough) {
        Game.Debt = SatSub(Game.Debt, sum);
        Game.Money = SatSub(Game.Money, sum);
        Done();
        return;
    }
    if (sum > Game.Debt)
        ShowMessage(tr("А мне больше и не надо!"));
    if (sum > Game.Money)
        ShowMessage(tr("Сначала заработай столько!"));
    if (!enough)
        ShowMessage(tr("Такие маленькие суммы не беру!"));
}

void TForm8::Withdraw(qint32 sum) {
    const bool enough = sum >= smallestSum || WholeRemainder(sum, Game.Deposit);
    if (sum <= Game.Deposit && enough) {
        if (!Fits(qint64(Game.Money) + sum)) {
            ShowMessage(tr(purseFull));
            return;
        }
        Game.Deposit = SatSub(Game.Deposit, sum);
        Game.Money = SatAdd(Game.Money, sum);
        Done();
        return;
    }
    if (sum > Game.Deposit)
        ShowMessage(tr("Всё, что должен я отдам, но не больше!"));
    if (!enough)
        ShowMessage(tr("За такой мелочью каждый раз в карман я лезть не буду"));
}

void TForm8::Done() {
    Hub().ShowMoney();
    Close();
}
