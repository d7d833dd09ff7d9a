// The tavern: sailors hired at five piastres a head, as many as the ship carries.
#pragma once

#include "desktop/form.h"
#include "ui_hiring.h"

class TForm15 : public Form, public Ui::TForm15 {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);

    // The price of the hire the bar shows now.
    qint32 HireCost = 0;

    void ScrollBar1Change();
    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm15 *Form15;
