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

#include <iterator>
#include <type_traits>

namespace {
// One window of the game: how it is made, forgotten and found.
struct WindowSlot {
    void (*make)();
    void (*forget)();
    QWidget *(*find)();
};

template <auto &pointer> constexpr WindowSlot slotOf() {
    using Window = std::remove_pointer_t<std::remove_reference_t<decltype(pointer)>>;
    return {[] { pointer = new Window; },
            [] {
                delete pointer;
                pointer = nullptr;
            },
            []() -> QWidget * { return pointer; }};
}

// Every window in creation order, TForm1 .. TForm26.
constexpr WindowSlot windows[] = {
    slotOf<Form1>(),  slotOf<Form2>(),  slotOf<Form3>(),  slotOf<Form4>(),  slotOf<Form5>(),
    slotOf<Form6>(),  slotOf<Form7>(),  slotOf<Form8>(),  slotOf<Form9>(),  slotOf<Form10>(),
    slotOf<Form11>(), slotOf<Form12>(), slotOf<Form13>(), slotOf<Form14>(), slotOf<Form15>(),
    slotOf<Form16>(), slotOf<Form17>(), slotOf<Form18>(), slotOf<Form19>(), slotOf<Form20>(),
    slotOf<Form21>(), slotOf<Form22>(), slotOf<Form23>(), slotOf<Form24>(), slotOf<Form25>(),
    slotOf<Form26>(),
};
} // namespace

// No window touches the game when it is made.
void CreateForms() {
    for (const WindowSlot &window : windows)
        window.make();
}

// In the reverse order of their making.
void DestroyForms() {
    for (auto window = std::rbegin(windows); window != std::rend(windows); ++window)
        window->forget();
    SetBusyCursor(false);
}

QList<QWidget *> AllForms() {
    QList<QWidget *> all;
    for (const WindowSlot &window : windows)
        all << window.find();
    return all;
}
