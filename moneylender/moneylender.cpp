/*
 * Shows purse, debt and deposit and opens the amount dialog for each of the four operations. The
 * half-second timer recomputes button states and figures from the shared game state, so changes
 * made elsewhere appear without a call from there. Form8 must exist before an operation button is
 * pressed, and it reads LoanLimit back from here when checking a loan.
 */
#include "moneylender/moneylender.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "moneylender/amount_dialog.h"

TForm6 *Form6 = nullptr;

qint32 LoanLimitFor(qint32 statusId) {
    switch (statusId) {
    case 1:
        return 200;
    case 2:
        return 350;
    case 3:
        return 500;
    case 4:
        return 900;
    case 5:
        return 2000;
    default:
        return 0;
    }
}

TForm6::TForm6(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(389, 168);
    CentreOnDesktop();
    SetTextColour(Label4, Colours::Desktop);
    SetTextColour(Label5, Colours::TextRed);
    SetTextColour(Label6, Colours::TextGreen);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm6::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm6::Button5Click);

    // Runs from the start of the program to its end, whether or not anyone is visiting.
    Timer1 = MakeTimer(this, 500, &TForm6::Timer1Timer, true);
}

void TForm6::ApplyButtonRule() {
    // A debt of 1 is enough to swap borrowing for repaying. With status 0 all four operation
    // buttons go dead, and Button4, the way out, is not touched.
    const bool inDebt = Game.Debt >= 1;
    const bool served = Game.StatusId != 0;
    Button1->setEnabled(served && !inDebt);
    Button2->setEnabled(served && inDebt);
    Button3->setEnabled(served);
    Button5->setEnabled(served && Game.Deposit >= 1);
}

void TForm6::FormActivate() {
    ApplyButtonRule();
    if (Game.StatusId == 0) {
        ShowMessage(tr("Голодранец, тебе здесь нечего делать! Проваливай!"));
        return;
    }
    // The limit is taken on activation, not on the timer's tick, so a loan is measured against the
    // status held at that moment.
    if (Game.StatusId >= 1 && Game.StatusId <= 5)
        LoanLimit = LoanLimitFor(Game.StatusId);
}

void TForm6::Timer1Timer() {
    ApplyButtonRule();
    Label4->setText(ShownNumber(Game.Money));
    Label5->setText(ShownNumber(Game.Debt));
    Label6->setText(ShownNumber(Game.Deposit));
    Hub().ShowAccounts();
}

void TForm6::AskAmount(Operation operation, qint32 proposed) {
    Form8->SetOperation(operation);
    Form8->Edit1->setText(QString::number(proposed));
    Form8->ShowModal();
    // The buttons follow the new balances at once: a second loan must not slip in before
    // the next tick.
    Timer1Timer();
}

void TForm6::Button1Click() {
    AskAmount(Operation::Borrow, LoanLimit);
}
void TForm6::Button2Click() {
    // The whole debt is proposed even when the purse is smaller: with 200 owed and 50 in hand, the
    // sum must be lowered before the dialog accepts it.
    AskAmount(Operation::Repay, Game.Debt);
}
void TForm6::Button3Click() {
    AskAmount(Operation::Deposit, Game.Money);
}
void TForm6::Button5Click() {
    AskAmount(Operation::Withdraw, Game.Deposit);
}
void TForm6::Button4Click() {
    Close();
}
