// The window of secret codes behind the red pixel of the main window.
#pragma once

#include "core/game_state.h"
#include "desktop/form.h"
#include "ui_code_window.h"

#include <span>

struct SecretCode {
    const char *code;
    void (*apply)(GameState &game);
    // What the victory text says the code gives, after the code itself.
    const char *told;
};

// The five codes, in the order they are checked and told.
std::span<const SecretCode> SecretCodes();

class TForm23 : public Form, public Ui::TForm23 {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

    void Label2Click();
    void Label3Click();
};

extern TForm23 *Form23;
