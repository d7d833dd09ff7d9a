// The cargo offer: a stranger in the shop asks the captain to carry his goods to an island.
#pragma once

#include "desktop/form.h"
#include "ui_cargo_offer.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// What a delivery pays by the ship that carries it; nothing for no ship or an unknown type,
// and then the reward on the books stays as it was.
std::optional<qint32> CargoRewardForShip(qint32 shipType);

// The stranger's words, one of six ways of putting it (1..6), with the island and the reward
// written in.
QString OfferWording(int wording, const QString &island, qint32 reward);
constexpr int OfferWordingCount = 6;

class TForm20 : public Form, public Ui::TForm20 {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    // Sets CargoReward from ShipType.
    void SetCargoReward();
    // Sets CargoIsland to the name of island CargoIslandIndex; an unknown number changes nothing.
    void whato();

    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();

protected:
    void FormActivate() override;
};

extern TForm20 *Form20;
