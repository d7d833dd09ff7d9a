// The sea: pick an island and sail, through storms and pirates, with the cargo on board.
#pragma once

#include "desktop/form.h"
#include "ui_sea_voyage.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QtGlobal>

// The ship's log of a voyage: one letter per tick, thirty ticks from port to port.
inline QString VoyageLine() {
    return QCoreApplication::translate("TForm19", "Плывём...Плывём...З-е-м-л-я!!!");
}
constexpr qint32 VoyageTicks = 30;

// What tick 1..VoyageTicks writes of the line: its own letter of the thirty, or its share of a
// line of another length; nothing for any other tick.
QString VoyageLineAt(qint32 step);

// Whether the ship is fit for the sea: a sailing ship needs hull 40 and sails 25, a unique
// ship hull 70 and no sails at all.
bool MaySail(qint32 shipType, qint32 sails, qint32 hull);

// Neither storms nor pirates take sails or hull below this: a ship cannot sink.
constexpr qint32 DamageFloor = 12;

// A pirate band of one strength: who beats it, what it pays, and the two ways it can end.
struct PirateBand {
    qint32 winningShip; // this ship type or better wins
    qint32 winningCrew; // or this many sailors
    qint32 prize;
    // In Russian; the message box tells them translated.
    const char *wonText;
    const char *lostText;
};

// The pirates by strength: 0 weak, 1 medium, 2 strong (drawn at sea as 6, 7 and 8).
const PirateBand &Pirates(int strength);

class TForm19 : public Form, public Ui::TForm19 {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);

    // The voyage clock, on only while the ship is at sea.
    QTimer *Timer1;

    // The island picked for the voyage under way or the last one made, 0..7.
    qint32 VoyageIsland = 0;
    // Ticks of the voyage under way, 0 when in port.
    qint32 VoyageStep = 0;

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

    // Casts off: the clock on, every button off, the hourglass up.
    void ButtonClick();
    // Back in port: the clock off, every button on, the hourglass down.
    void life();
    // Settles the cargo on arrival.
    void cdelcka();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void SailTo(qint32 island);
    // Tests the ship and, when she is not fit, says so and leaves only the way out.
    void TestShip();
    void Storm(qint32 &value, qint32 damage);
    void PirateAttack(int strength);
    void ApplyFloor();
    void Log(const QString &text);
};

extern TForm19 *Form19;
