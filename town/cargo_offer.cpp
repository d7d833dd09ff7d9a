#include "town/cargo_offer.h"

#include "core/game_state.h"
#include "core/islands.h"
#include "core/platform.h"
#include "town/shop.h"

TForm20 *Form20 = nullptr;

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

QString OfferWording(int wording, const QString &island, qint32 reward) {
    const QString sum = QString::number(reward);
    switch (wording) {
    case 1:
        return QStringLiteral("У меня есть для вас выгодное предложение.\nКак насчёт того, что "
                              "вы в короткий срок\nдоставите груз на ") +
               island + QStringLiteral(". А?!\nЯ хорошо заплачу: ") + sum +
               QStringLiteral(" по прибытию на остров");
    case 2:
        return QStringLiteral("Короче...тут дело для тебя есть.\nТы должен будешь привезти груз "
                              "на\n") +
               island +
               QStringLiteral(". Ну как согласен?\nРазумеется небесплатно, с меня будет ") + sum;
    case 3:
        return QStringLiteral("Хэй, чувак, у меня к тебе дело!\nМне нужно, чтоб мой груз оказался "
                              "на \n") +
               island + QStringLiteral(" через пару дней, поможешь?\nС меня причитается ") + sum;
    case 4:
        return QStringLiteral("Эй, парень, хочешь заработать ") + sum +
               QStringLiteral(" ?\nТогда слушай сюда: довезти груз до\n") + island +
               QStringLiteral(" сможешь?\nТогда принамайся за дело !");
    case 5:
        return QStringLiteral("Здравствуй, многоуважаемый! Я предлагаю\nсделку: довези груз до ") +
               island + QStringLiteral("\n") + QStringLiteral(" и получи ") + sum;
    case 6:
        return QStringLiteral("Do you speak English? А, так ты русский, ну\nздорово, брат! Давай, "
                              "как земляк земляку, \nпомоги... Доставь этот груз на ") +
               island + QStringLiteral("\n") + QStringLiteral("Думаю тебе хватит ") + sum;
    default:
        return QString();
    }
}

TForm20::TForm20(QWidget *parent) : Form(parent) {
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
    const int wording = Random(OfferWordingCount) + 1;
    Label1->setText(OfferWording(wording, Game.CargoIsland, Game.CargoReward));
}

void TForm20::SetCargoReward() {
    if (const std::optional<qint32> reward = CargoRewardForShip(Game.ShipType))
        Game.CargoReward = *reward;
}

void TForm20::whato() {
    if (IsIsland(Game.CargoIslandIndex))
        Game.CargoIsland = IslandName(Game.CargoIslandIndex);
}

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
        Game.CargoTaken = false;
    }
    Close();
}
