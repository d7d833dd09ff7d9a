/*
 * Shows the question held in Game.ConfirmQuestion and, on yes, compares that text with the two
 * known questions to choose between a new copy and ending the program.
 */
#include "menu/confirmation.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "desktop/looks.h"
#include "desktop/platform.h"

TForm26 *Form26 = nullptr;

// Translated at each call, so the later comparison holds only if the language is still the one in
// which the question was stored.
QString NewGameQuestion() {
    return TForm26::tr("Вы хотите начать новую игру?");
}
QString ExitQuestion() {
    return TForm26::tr("Вы действительно хотите выйти?");
}

void StartNewCopyAndClose() {
    StartNewCopy();
    Hub().CloseMainWindow();
}

TForm26::TForm26(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetBorderless();
    SetFixedClientSize(292, 93);
    SetBackground(this, Colours::Silver);
    SetTextColour(Label1, Colours::Navy);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm26::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm26::Button2Click);
}

void TForm26::FormActivate() {
    Label1->setText(Game.ConfirmQuestion);
}

// Nothing is saved either way; this window goes with the program.
void TForm26::Button1Click() {
    // Any other text matches neither branch, and the window simply stays open.
    if (Game.ConfirmQuestion == NewGameQuestion()) {
        StartNewCopyAndClose();
    } else if (Game.ConfirmQuestion == ExitQuestion()) {
        EndProgram(0);
    }
}

void TForm26::Button2Click() {
    Close();
}
