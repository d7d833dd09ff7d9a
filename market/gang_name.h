// The gang name dialog: founding a gang under a name of the player's choosing.
#pragma once

#include "desktop/form.h"
#include "ui_gang_name.h"

class TForm12 : public Form, public Ui::TForm12 {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm12 *Form12;
