// The help: what the game is about and where each door of the town leads.
#pragma once

#include "desktop/form.h"
#include "ui_help.h"

#include <QStringList>

// The help text, line by line.
QStringList HelpText();

class TForm21 : public Form, public Ui::TForm21 {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);

    void BitBtn1Click();

protected:
    // No day passes while the player reads.
    void FormActivate() override;
    void FormClose() override;
};

extern TForm21 *Form21;
