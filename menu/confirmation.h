// The yes-or-no question before a new game or the end of the game.
#pragma once

#include "desktop/form.h"
#include "ui_confirmation.h"

// The two questions: the text shown is also what decides what "ДА" does.
QString NewGameQuestion();
QString ExitQuestion();

// A new game: a fresh copy of the program starts (whether it did is not looked at) and this
// one closes without saving.
void StartNewCopyAndClose();

class TForm26 : public Form, public Ui::TForm26 {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm26 *Form26;
