// About the game: its title, who made it, and where to write and find new versions.
#pragma once

#include "desktop/form.h"
#include "ui_about.h"

class TForm18 : public Form, public Ui::TForm18 {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);

    void Label4Click();
    void Label5Click();

protected:
    // No day passes while the window is open.
    void FormActivate() override;
    void FormClose() override;
};

extern TForm18 *Form18;
