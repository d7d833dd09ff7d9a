// Paying off sailors: any number of them walk down the gangway, for nothing either way.
#pragma once

#include "desktop/form.h"
#include "ui_dismissal.h"

class TForm16 : public Form, public Ui::TForm16 {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    void ScrollBar1Change();
    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm16 *Form16;
