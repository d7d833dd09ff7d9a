/*
 * Makes a cargo delivery offer in a dialog and records the player's answer in the shared Game
 * state. Activation draws an island, sets the reward from the ship type, stores the island's name,
 * and only then builds the label text from those values. Island and reward are therefore already
 * in Game before the player answers, and CargoTaken alone tells whether the offer was accepted.
 */
#include "town/cargo_offer.h"

#include "core/game_state.h"
#include "core/islands.h"
#include "core/numbers.h"
#include "core/words.h"
#include "desktop/platform.h"
#include "town/shop.h"

#include <QCoreApplication>

TForm20 *Form20 = nullptr;

// The bands cover types 1 to 17 without gaps, so type 9 pays 20000 and type 10 pays 50000. Any
// other type gives nullopt, which lets the caller tell "no reward defined" from a sum.
std::optional<qint32> CargoRewardForShip(qint32 shipType) {
    if (shipType >= 1 && shipType <= 2)
        return 500;
    if (shipType >= 3 && shipType <= 5)
        return 3000;
    if (shipType >= 6 && shipType <= 7)
        return 4000;
    if (shipType >= 8 && shipType <= 9)
        return 20000;
    if (shipType >= 10 && shipType <= 12)
        return 50000;
    if (shipType >= 13 && shipType <= 17)
        return 150000;
    return std::nullopt;
}

// Each way of putting it is one sentence with the island (%1) and the sum (%2) written in, so
// a stranger from abroad may put them in his own order.
QString OfferWording(int wording, const QString &island, qint32 reward) {
    const QString sum = ShownNumber(reward);
    const char *text = nullptr;
    switch (wording) {
    case 1:
        // QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup happens in
        // translate() below, so both must name the same context, "TForm20".
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "У меня есть для вас выгодное предложение.\nКак насчёт того, что "
                                 "вы в короткий срок\nдоставите груз на %1. А?!\nЯ хорошо "
                                 "заплачу: %2 по прибытию на остров");
        break;
    case 2:
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "Короче...тут дело для тебя есть.\nТы должен будешь привезти груз "
                                 "на\n%1. Ну как согласен?\nРазумеется небесплатно, с меня "
                                 "будет %2");
        break;
    case 3:
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "Хэй, чувак, у меня к тебе дело!\nМне нужно, чтоб мой груз "
                                 "оказался на \n%1 через пару дней, поможешь?\nС меня "
                                 "причитается %2");
        break;
    case 4:
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "Эй, парень, хочешь заработать %2 ?\nТогда слушай сюда: довезти "
                                 "груз до\n%1 сможешь?\nТогда принамайся за дело !");
        break;
    case 5:
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "Здравствуй, многоуважаемый! Я предлагаю\nсделку: довези груз до "
                                 "%1\n и получи %2");
        break;
    case 6:
        text = QT_TRANSLATE_NOOP("TForm20",
                                 "Do you speak English? А, так ты русский, ну\nздорово, брат! "
                                 "Давай, как земляк земляку, \nпомоги... Доставь этот груз на "
                                 "%1\nДумаю тебе хватит %2");
        break;
    default:
        return QString();
    }
    // The two-argument arg() fills both places in one pass, so a percent sign inside the island
    // name is not taken for a marker, and wording 4 can put %2 before %1.
    return QCoreApplication::translate("TForm20", text).arg(island, sum);
}

TForm20::TForm20(QWidget *parent) : Form(parent) {
    // Creates the widgets, so it has to run before the connects below use them.
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(299, 156);
    CentreOnDesktop();
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm20::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm20::RadioButton2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
}

void TForm20::FormActivate() {
    Randomize();
    Game.CargoIslandIndex = Random(IslandCount);
    SetCargoReward();
    whato();
    // The cases in OfferWording start at 1, hence the shift; a number without a case would leave
    // the label empty.
    const int wording = Random(OfferWordingCount) + 1;
    // The contract keeps the island's own name; the stranger says it in the player's language.
    Label1->setText(
        OfferWording(wording, ShownWord("Islands", Game.CargoIsland), Game.CargoReward));
}

// For a ship type outside the bands, Game.CargoReward keeps its earlier value.
void TForm20::SetCargoReward() {
    if (const std::optional<qint32> reward = CargoRewardForShip(Game.ShipType))
        Game.CargoReward = *reward;
}

// Needs CargoIslandIndex to be drawn first; an index that is not an island leaves the previous
// name in place.
void TForm20::whato() {
    if (IsIsland(Game.CargoIslandIndex))
        Game.CargoIsland = IslandName(Game.CargoIslandIndex);
}

// Picking an option only enables Button1; the choice itself is read when that button is clicked.
void TForm20::RadioButton1Click() {
    Button1->setEnabled(true);
}

void TForm20::RadioButton2Click() {
    Button1->setEnabled(true);
}

void TForm20::Button1Click() {
    if (RadioButton1->isChecked()) {
        Game.CargoTaken = true;
        // One contract at a time: the stranger has nothing more to say until it is done.
        Form3->Button1->setEnabled(false);
    } else {
        // Declining leaves Form3's button as it was and the island and reward in Game.
        Game.CargoTaken = false;
    }
    Close();
}
