#include "market/gang_name.h"

#include "core/game_state.h"
#include "core/words.h"
#include "desktop/looks.h"
#include "desktop/name_box.h"
#include "market/market.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12(QWidget *parent) : Form(parent) {
    setupUi(this);
    setWindowFlag(Qt::Tool, true);
    SetNoBorderIcons();
    SetFixedClientSize(215, 65);
    SetBackground(this, Colours::Silver);
    // The box has no colour of its own: the silver shows through, the letters are the window
    // text's black (white letters on silver could hardly be read).
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Colours::WindowText);
    Edit1->setPalette(palette);
    AcceptOnlyCp1251(Edit1);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
}

void TForm12::FormActivate() {
    Edit1->clear();
    Edit1->setFocus();
}

// The name is kept exactly as typed, spaces and all; only an empty box makes it anonymous.
void TForm12::Button1Click() {
    Game.GangExists = true;
    Game.GangSize = 0;
    Game.GangName = Edit1->text();
    if (Game.GangName.isEmpty())
        Game.GangName = AnonymousGang();
    Form11->ShowGangName();
    Form11->Button14->setEnabled(false);
    Form11->Button15->setEnabled(true);
    Form11->Button16->setEnabled(true);
    Close();
}

void TForm12::Button2Click() {
    Close();
}
