#include "app/forms.h"

#include "app/main_window.h"
#include "core/about.h"
#include "core/code_window.h"
#include "core/confirmation.h"
#include "core/help.h"
#include "core/name_dialog.h"
#include "core/options.h"
#include "core/platform.h"
#include "core/victory.h"
#include "entertainment/bet_dialog.h"
#include "entertainment/entertainment_hall.h"
#include "market/crime_story.h"
#include "market/gang_name.h"
#include "market/market.h"
#include "market/recruit_search.h"
#include "moneylender/amount_dialog.h"
#include "moneylender/moneylender.h"
#include "sea/sea_voyage.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/purchase.h"
#include "shipyard/repair.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "town/cargo_offer.h"
#include "town/job_office.h"
#include "town/shop.h"

namespace {
template <class Window> void create(Window *&pointer) {
    pointer = new Window;
}

template <class Window> void destroy(Window *&pointer) {
    delete pointer;
    pointer = nullptr;
}
} // namespace

// Creation order is TForm1 .. TForm26; no window touches the game when it is made.
void CreateForms() {
    create(Form1);
    create(Form2);
    create(Form3);
    create(Form4);
    create(Form5);
    create(Form6);
    create(Form7);
    create(Form8);
    create(Form9);
    create(Form10);
    create(Form11);
    create(Form12);
    create(Form13);
    create(Form14);
    create(Form15);
    create(Form16);
    create(Form17);
    create(Form18);
    create(Form19);
    create(Form20);
    create(Form21);
    create(Form22);
    create(Form23);
    create(Form24);
    create(Form25);
    create(Form26);
}

void DestroyForms() {
    destroy(Form26);
    destroy(Form25);
    destroy(Form24);
    destroy(Form23);
    destroy(Form22);
    destroy(Form21);
    destroy(Form20);
    destroy(Form19);
    destroy(Form18);
    destroy(Form17);
    destroy(Form16);
    destroy(Form15);
    destroy(Form14);
    destroy(Form13);
    destroy(Form12);
    destroy(Form11);
    destroy(Form10);
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
    SetBusyCursor(false);
}
