#include "menu/about.h"

#include "core/hub.h"
#include "desktop/clickable.h"
#include "desktop/looks.h"
#include "desktop/platform.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetFixedClientSize(310, 176);
    SetBackground(this, Colours::MenuBar);
    SetBackground(GroupBox1, Colours::MenuBar);
    SetTextColour(Label1, Colours::HotTrack);
    for (QLabel *link : {Label4, Label5}) {
        SetTextColour(link, Colours::Blue);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
    }
    CentreOnDesktop();
    ConnectClick(Label4, this, &TForm18::Label4Click);
    ConnectClick(Label5, this, &TForm18::Label5Click);
}

void TForm18::FormActivate() {
    Hub().SetClockRunning(false);
}

// The clock starts again with a full day ahead, however it stood before.
void TForm18::FormClose() {
    Hub().SetClockRunning(true);
}

// Each link opens exactly what it shows; whether the desktop managed is not looked at.
void TForm18::Label4Click() {
    OpenLink(Label4->text());
}
void TForm18::Label5Click() {
    OpenLink(Label5->text());
}
