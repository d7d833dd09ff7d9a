// The moneylender's scales: how much to borrow, repay, leave or take back.
#pragma once

#include "core/form.h"
#include "ui_amount_dialog.h"

#include <QString>

// The captions that tell the dialog which operation it performs.
namespace Operation {
inline const QString Borrow = QStringLiteral("Взять в долг !");
inline const QString Repay = QStringLiteral("Отдать долг !");
inline const QString Deposit = QStringLiteral("Отдать на хранение !");
inline const QString Withdraw = QStringLiteral("Забрать свои деньги !");
} // namespace Operation

class TForm8 : public Form, public Ui::TForm8 {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();

private:
    void Borrow(qint32 sum);
    void Repay(qint32 sum);
    void PutOnDeposit(qint32 sum);
    void Withdraw(qint32 sum);
    // Writes both money fields of the main window and closes.
    void Done();
};

extern TForm8 *Form8;
