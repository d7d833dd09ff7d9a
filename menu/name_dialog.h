// The player name dialog of a new game: a name, then the day clock starts.
#pragma once

#include "desktop/form.h"
#include "ui_name_dialog.h"

class TForm22 : public Form, public Ui::TForm22 {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

    void Button3Click();

protected:
    void FormClose() override;
};

extern TForm22 *Form22;
