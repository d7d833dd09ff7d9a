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
    // The help's lines are measured when the window is first shown, not as it is made: the game
    // makes every window at start, and the help's many lines are the dearest to measure.
    bool event(QEvent *event) override;

private:
    bool linesMeasured_ = false;
};

extern TForm21 *Form21;
