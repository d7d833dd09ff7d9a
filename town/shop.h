// The shop: the four things a better job asks for, and the man who talks of cargo.
#pragma once

#include "desktop/form.h"
#include "ui_shop.h"

#include <QString>
#include <QtGlobal>

// An item of the shop, 1..4; buying item n sets ItemLevel to n.
struct ShopItem {
    qint32 price;
    const char *description; // in Russian; the label shows it translated
};

const ShopItem &ShopItemOf(int item);

class TForm3 : public Form, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // Price of the item chosen in this visit, 0 when none.
    qint32 ShopPrice = 0;

    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

protected:
    void FormActivate() override;

private:
    QPushButton *ItemButton(int item) const;
    void ChooseItem(int item);
};

extern TForm3 *Form3;
