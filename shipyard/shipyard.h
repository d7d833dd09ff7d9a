// The shipyard: the ship and her crew, the sale, and the doors to purchase, repair and the tavern.
#pragma once

#include "desktop/form.h"
#include "ui_shipyard.h"

#include <QString>
#include <QTimer>
#include <QtGlobal>

class TForm4 : public Form, public Ui::TForm4 {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    // Keeps the buttons in step with the ship and the crew, all game long.
    QTimer *Timer1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Timer1Timer();

    // The crew line of the shipyard, "40 матросов", and the shrug when there is nobody aboard;
    // the purchase, the tavern and the paying-off write the same words.
    static QString SailorsText(qint32 crew);
    static QString NoSailorsText();

protected:
    void FormActivate() override;
};

extern TForm4 *Form4;
