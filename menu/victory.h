// The victory: the game is won, and the way to the secret codes is told.
#pragma once

#include "desktop/form.h"
#include "ui_victory.h"

#include <QStringList>

// The eighteen lines of the victory text.
QStringList VictoryText();

class TForm24 : public Form, public Ui::TForm24 {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();
};

extern TForm24 *Form24;
