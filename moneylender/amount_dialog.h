// The moneylender's scales: how much to borrow, repay, leave or take back.
#pragma once

#include "desktop/form.h"
#include "ui_amount_dialog.h"

#include <QString>
#include <optional>

// The four things the dialog can do with the sum; its operation button names the one chosen.
enum class Operation { Borrow, Repay, Deposit, Withdraw };

class TForm8 : public Form, public Ui::TForm8 {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    // Chooses what the operation button does and writes its caption ("Взять в долг !" ...).
    void SetOperation(Operation operation);
    static QString Caption(Operation operation);

    void Button1Click();
    void Button2Click();

private:
    // Nothing until the moneylender names an operation: the button does nothing then.
    std::optional<Operation> operation_;

    void Borrow(qint32 sum);
    void Repay(qint32 sum);
    void PutOnDeposit(qint32 sum);
    void Withdraw(qint32 sum);
    // Writes both money fields of the main window and closes.
    void Done();
};

extern TForm8 *Form8;
