// Buying a ship: the nine ordinary ships, each for the money it costs, and the way to the unique
// ones.
#pragma once

#include "desktop/form.h"
#include "ui_purchase.h"

#include <QPushButton>
#include <QTimer>
#include <array>

class TForm10 : public Form, public Ui::TForm10 {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);

    // Opens each button once the money reaches its price, all game long.
    QTimer *Timer1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Timer1Timer();

private:
    // The ship of button N is type N.
    std::array<QPushButton *, 9> ShipButtons() const;
    void BuyShip(qint32 type);
};

extern TForm10 *Form10;
