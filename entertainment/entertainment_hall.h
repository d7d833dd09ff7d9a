// The entertainment hall: four pastimes that buy mood, four games of chance, a blinking sign.
#pragma once

#include "desktop/form.h"
#include "ui_entertainment_hall.h"

#include <QString>
#include <QTimer>
#include <QtGlobal>
#include <array>

// A pastime of the left column: what it costs and how much it cheers the player up.
struct Pastime {
    qint32 price;
    qint32 moodGain;
};

// Sandbox, swim, cliff jump, theatre: Button1 .. Button4 from the top.
inline constexpr std::array<Pastime, 4> Pastimes{{{5, 2}, {10, 4}, {20, 7}, {30, 10}}};

// The remark for a player who cannot pay, by the drawn number 0..4.
QString NoMoneyRemark(int index);

class TForm5 : public Form, public Ui::TForm5 {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    // Blinks the heading, all game long.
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
    void Timer1Timer();

    // One of the five remarks for a pastime the player cannot afford.
    void nomoney();

protected:
    void FormActivate() override;

private:
    void TakePastime(const Pastime &pastime);
};

extern TForm5 *Form5;
