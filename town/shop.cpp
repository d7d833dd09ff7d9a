/*
 * Sells the four items that the job office tests for, and opens the cargo offer. Each activation
 * drops the previous choice and sets the buttons from the player's status, item level, ship and
 * crew in Game. An item button only records a choice and its price; money and ItemLevel change
 * when Button2 is clicked. ShopChoice and ShopPrice must therefore be set and cleared together, or
 * the player would pay the price of one item and get another.
 */
#include "town/shop.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "town/cargo_offer.h"

TForm3 *Form3 = nullptr;

namespace {
// The descriptions are the shopkeeper's words, said in the player's language.
const ShopItem items[4] = {
    {20, QT_TRANSLATE_NOOP("TForm3", "С помощью этой уникаль-\nной удочки вы сможете\nзапросто "
                                     "ловить каждый\nдень по 10, а то и 20\nрыбёшек. Фирма "
                                     "\"Кефаль\"")},
    {70, QT_TRANSLATE_NOOP("TForm3", "Таких гантелей вы нигде не\nнайдёте. Накачайте мышцы\nи "
                                     "можете устраиваться\nохранником или вышибалой\nСила есть "
                                     "- ума не надо!")},
    {100, QT_TRANSLATE_NOOP("TForm3", "Модный прикид от Портня-\nжного. Джинсы-стрэтч,\nрубашка "
                                      "из натурального\nхлопка и... КЕРЗОВЫЕ \nсапоги. В них "
                                      "вас возьмут \nна новую работу")},
    {500, QT_TRANSLATE_NOOP("TForm3", "Сборник учебников для\nбудущих бизнес-мэнов\nи офицеров. "
                                      "\nКак правильно повышать\nцену? Что делать, если \nна ваш "
                                      "корабль напали?\nКак мочить поганых\nпиратов... А "
                                      "также,\nКак самому стать пи-\nратом. Эта книа отве- "
                                      "\nчает на эти и на мно-\nгие другие вопросы...")},
};
} // namespace

// Items count from 1 and the array from 0; the caller must pass 1..4, as the index is not tested.
const ShopItem &ShopItemOf(int item) {
    return items[item - 1];
}

TForm3::TForm3(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(476, 227);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm3::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm3::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm3::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm3::Button8Click);
}

// Item n sits on Button(n + 4), so item 1 is Button5 and item 4 is Button8. Like ShopItemOf, it
// needs 1..4.
QPushButton *TForm3::ItemButton(int item) const {
    QPushButton *const buttons[4] = {Button5, Button6, Button7, Button8};
    return buttons[item - 1];
}

void TForm3::FormActivate() {
    Label1->clear();
    Game.ShopChoice = 0;
    ShopPrice = 0;

    // Only the item of the player's own status is for sale, and not once it is bought.
    // Anything above the status is put away too, in case the status has fallen since.
    const qint32 status = Game.StatusId;
    // With status 2 this shuts items 3 and 4; with status 0 it shuts all four, so case 0 below has
    // only its message to show.
    for (int item = 1; item <= 4; ++item)
        if (item > status)
            ItemButton(item)->setEnabled(false);
    switch (status) {
    case 0:
        ShowMessage(tr("Не пора ли вам устроиться на работу?"));
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        // With status 2 and ItemLevel 1, item 2 can be bought; once ItemLevel is 2, its button
        // stays shut on the next activation. The loop after it shuts the items below the status.
        ItemButton(status)->setEnabled(Game.ItemLevel != status);
        for (int item = 1; item < status; ++item)
            ItemButton(item)->setEnabled(false);
        break;
    case 5: {
        // Status 5 has no item of its own, and the loop above shuts nothing for it, so all four
        // are shut here.
        for (int item = 1; item <= 4; ++item)
            ItemButton(item)->setEnabled(false);
        QFont font = Label1->font();
        font.setPointSize(12);
        font.setBold(true);
        Label1->setFont(font);
        SetTextColour(Label1, Colours::TextRed);
        Label1->setText(tr("\n           Вы\n\n           всё\n\n        купили"));
        break;
    }
    default:
        break;
    }

    // Cargo is offered to a captain with a ship and a crew, and one contract at a time.
    Button1->setEnabled(!Game.CargoTaken && Game.ShipType >= 1 && Game.Crew >= 30);
}

void TForm3::Button1Click() {
    Form20->ShowModal();
}

// The exact price is enough: 70 buys item 2 and leaves 0. With nothing chosen the price is 0, so a
// click with no debt grants no item and takes nothing.
void TForm3::Button2Click() {
    if (Game.Money < ShopPrice)
        return;
    const int item = Game.ShopChoice;
    if (item >= 1 && item <= 4) {
        // This is the value the job office compares with itemNeeded, so item 1 meets the item
        // requirement of job 2.
        Game.ItemLevel = item;
        ItemButton(item)->setEnabled(false);
    }
    Game.Money = SatSub(Game.Money, ShopPrice);
    Hub().ShowMoney();
    // One purchase per choice: another click must not charge for the same item again.
    Game.ShopChoice = 0;
    ShopPrice = 0;
}

void TForm3::Button4Click() {
    Close();
}

void TForm3::Button5Click() {
    ChooseItem(1);
}
void TForm3::Button6Click() {
    ChooseItem(2);
}
void TForm3::Button7Click() {
    ChooseItem(3);
}
void TForm3::Button8Click() {
    ChooseItem(4);
}

// Choosing costs nothing, and a later choice replaces the earlier one: item 1 and then item 2
// leaves a price of 70, not 90.
void TForm3::ChooseItem(int item) {
    Label1->setText(tr(ShopItemOf(item).description));
    Game.ShopChoice = item;
    ShopPrice = ShopItemOf(item).price;
}
