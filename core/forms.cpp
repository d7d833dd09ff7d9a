#include "core/forms.h"

#include "core/main_window.h"
#include "core/name_dialog.h"
#include "core/platform.h"
#include "entertainment/bet_dialog.h"
#include "entertainment/entertainment_hall.h"

namespace {
template <class Window> void create(Window *&pointer) { pointer = new Window; }

template <class Window> void destroy(Window *&pointer) {
    delete pointer;
    pointer = nullptr;
}
} // namespace

// Creation order is TForm1 .. TForm26; no window touches the game when it is made.
void CreateForms() {
    create(Form1);
    create(Form5);
    create(Form7);
    create(Form22);
}

void DestroyForms() {
    destroy(Form22);
    destroy(Form7);
    destroy(Form5);
    destroy(Form1);
    SetBusyCursor(false);
}
