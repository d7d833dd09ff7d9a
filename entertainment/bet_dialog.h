// The bet dialog: a stake against the house, won or lost on one fair draw.
#pragma once

#include "desktop/form.h"
#include "ui_bet_dialog.h"

#include <QPoint>
#include <QtGlobal>

class TForm7 : public Form, public Ui::TForm7 {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    // Where the dialog always opens on the screen.
    static constexpr QPoint Place{260, 280};

    // The stake of the game being played.
    qint32 Bet = 0;

    void Button1Click();
    void Button2Click();

protected:
    void FormActivate() override;
};

extern TForm7 *Form7;
