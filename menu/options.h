// The options: the player's name and the speed of the game.
#pragma once

#include "desktop/form.h"
#include "ui_options.h"

class TForm25 : public Form, public Ui::TForm25 {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm25 *Form25;
