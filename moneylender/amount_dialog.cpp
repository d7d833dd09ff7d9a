#include "moneylender/amount_dialog.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/looks.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "moneylender/moneylender.h"

#include <limits>

TForm8 *Form8 = nullptr;

namespace {
// The moneylender does not stoop to smaller sums.
constexpr qint32 smallestSum = 20;

// The whole remainder is always welcome, however small: otherwise a few piastres of debt
// could never be paid off and a few of deposit never taken back.
bool WholeRemainder(qint32 sum, qint32 balance) {
    return sum > 0 && sum == balance;
}

// A balance that would pass the most a purse or a chest can hold: the operation is not made.
bool Fits(qint64 balance) {
    return balance >= std::numeric_limits<qint32>::min() &&
           balance <= std::numeric_limits<qint32>::max();
}
const QString purseFull = QStringLiteral("Куда тебе столько? В кошелёк уже не влезет!");
const QString chestFull = QStringLiteral("Столько и в мой сундук не влезет!");
} // namespace

TForm8::TForm8(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(211, 96);
    CentreOnDesktop();
    SetBackground(Edit1, Colours::Silver);
    SetTextColour(Edit1, Colours::Red);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

void TForm8::Button1Click() {
    qint32 sum = 0;
    if (!StrToInt(Edit1->text(), sum))
        return;
    const QString operation = Button1->text();
    if (operation == Operation::Borrow)
        Borrow(sum);
    else if (operation == Operation::Deposit)
        PutOnDeposit(sum);
    else if (operation == Operation::Repay)
        Repay(sum);
    else if (operation == Operation::Withdraw)
        Withdraw(sum);
}

void TForm8::Button2Click() {
    Close();
}

void TForm8::Borrow(qint32 sum) {
    const qint32 limit = Form6->LoanLimit;
    if (sum >= smallestSum && sum <= limit) {
        if (!Fits(qint64(Game.Money) + sum) || !Fits(qint64(Game.Debt) + sum)) {
            ShowMessage(Fits(qint64(Game.Money) + sum) ? chestFull : purseFull);
            return;
        }
        Game.Debt = SatAdd(Game.Debt, sum);
        Game.Money = SatAdd(Game.Money, sum);
        Game.DebtDays = 0;
        Done();
        return;
    }
    if (sum > limit)
        ShowMessage(QStringLiteral("А... губу раскатал... Больше ") + QString::number(limit) +
                    QStringLiteral(" не дам!!"));
    if (sum < smallestSum)
        ShowMessage(QStringLiteral("Такие маленькие суммы в долг не даю!"));
}

void TForm8::PutOnDeposit(qint32 sum) {
    if (sum >= smallestSum && sum <= Game.Money) {
        if (!Fits(qint64(Game.Deposit) + sum)) {
            ShowMessage(chestFull);
            return;
        }
        Game.Deposit = SatAdd(Game.Deposit, sum);
        Game.Money = SatSub(Game.Money, sum);
        Game.DepositDays = 0;
        Done();
        return;
    }
    if (sum > Game.Money)
        ShowMessage(QStringLiteral("Сначала заработай столько!"));
    if (sum < smallestSum)
        ShowMessage(QStringLiteral("Такие маленькие суммы не беру!"));
}

void TForm8::Repay(qint32 sum) {
    const bool enough = sum >= smallestSum || WholeRemainder(sum, Game.Debt);
    if (sum <= Game.Debt && sum <= Game.Money && enough) {
        Game.Debt = SatSub(Game.Debt, sum);
        Game.Money = SatSub(Game.Money, sum);
        Done();
        return;
    }
    if (sum > Game.Debt)
        ShowMessage(QStringLiteral("А мне больше и не надо!"));
    if (sum > Game.Money)
        ShowMessage(QStringLiteral("Сначала заработай столько!"));
    if (!enough)
        ShowMessage(QStringLiteral("Такие маленькие суммы не беру!"));
}

void TForm8::Withdraw(qint32 sum) {
    const bool enough = sum >= smallestSum || WholeRemainder(sum, Game.Deposit);
    if (sum <= Game.Deposit && enough) {
        if (!Fits(qint64(Game.Money) + sum)) {
            ShowMessage(purseFull);
            return;
        }
        Game.Deposit = SatSub(Game.Deposit, sum);
        Game.Money = SatAdd(Game.Money, sum);
        Done();
        return;
    }
    if (sum > Game.Deposit)
        ShowMessage(QStringLiteral("Всё, что должен я отдам, но не больше!"));
    if (!enough)
        ShowMessage(QStringLiteral("За такой мелочью каждый раз в карман я лезть не буду"));
}

void TForm8::Done() {
    Hub().ShowMoney();
    Close();
}
