// The repair dock: sails and hull mended point by point, at the rate the ship's size asks.
#pragma once

#include "desktop/form.h"
#include "ui_repair.h"

class TForm17 : public Form, public Ui::TForm17 {
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);

    // Piastres per percentage point for the ship in dock, and the two prices now shown.
    qint32 RepairRate = 0;
    qint32 SailsCost = 0;
    qint32 HullCost = 0;

    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;

private:
    void ShowTotal();
};

extern TForm17 *Form17;
