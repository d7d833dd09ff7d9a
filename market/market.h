// The market: weapons for sale, the gang's own page, and the night's jobs for the gang.
#pragma once

#include "desktop/form.h"
#include "ui_market.h"

#include <QStringList>
#include <QTimer>

class TForm11 : public Form, public Ui::TForm11 {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);

    // Refreshes the page "На дело" every 50 ms for the whole life of the program.
    QTimer *Timer1;

    // Weapons of the page "Покупки".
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
    void Button11Click();
    void Button12Click();
    // The small green "X": the only way out.
    void Button13Click();
    // The gang: found, dissolve, look for recruits.
    void Button14Click();
    void Button15Click();
    void Button16Click();
    // The six targets of the page "На дело".
    void Button17Click();
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Timer1Timer();

    // The gang page's count, "n человек", and the gang's name.
    void ShowGangSize();
    void ShowGangName();

    // Pays price if the money is there; says whether it was paid.
    bool buy(qint32 price);

    // The six ways of telling the loot of CrimeSum, and one of them drawn.
    void messagesh();
    void ran();

    // The target chosen last, for the crime story that follows.
    bool CrimeReady = false;
    qint32 CrimeSum = 0;
    qint32 CrimeRating = 0;
    QStringList SuccessTexts;
    QString SuccessText;

protected:
    void FormActivate() override;

private:
    void BuyWeapon(int index);
    void GoOnJob(int index);
    QPushButton *WeaponButton(int index) const;
};

extern TForm11 *Form11;
