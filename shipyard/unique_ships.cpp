/*
 * Offers the unique ships: one button picks a ship and shows her picture and price, and a separate
 * one buys the pick. The order of buttonTypes ties the form together, as the same index finds the
 * button, the ship type and the picture. Select fills the three Selected fields, which FormPaint
 * and Button9Click read later, and FormActivate clears them on opening.
 */
#include "shipyard/unique_ships.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "desktop/platform.h"
#include "shipyard/shipyard.h"

#include <QPainter>

TForm9 *Form9 = nullptr;

namespace {
// Button by button: the aircraft-carrying cruisers, the submarine, the anti-submarine cruiser,
// the missile boat, the missile cruiser and the destroyer.
constexpr std::array<qint32, 8> buttonTypes = {12, 13, 14, 15, 16, 10, 11, 17};
} // namespace

// Index 5, the sixth button, gives type 10; an index outside 0..7 gives 0, which stands for no
// ship.
qint32 TForm9::TypeOfButton(int index) {
    if (index < 0 || index >= int(buttonTypes.size()))
        return 0;
    return buttonTypes[static_cast<std::size_t>(index)];
}

TForm9::TForm9(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(524, 260);
    CentreOnDesktop();

    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm9::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm9::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm9::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm9::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm9::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm9::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm9::Button10Click);

    Timer1 = MakeTimer(this, 100, &TForm9::Timer1Timer, true);
}

QString TForm9::PicturePath(qint32 type, qreal devicePixelRatio) {
    return QStringLiteral(":/assets/ship%1%2.png")
        .arg(type)
        .arg(devicePixelRatio > 1 ? QStringLiteral("@2x") : QString());
}

const QPixmap &TForm9::Picture(int k) {
    static const QPixmap none;
    if (k < 0 || k >= int(ImageList1.size()))
        return none;
    const qreal ratio = devicePixelRatioF();
    // The stored ratio starts at 0, so the first call comes through here too. Later, a window
    // moved to a screen of another density empties the list, and each picture is loaded again when
    // it is next wanted.
    if (ratio != imageListRatio_) {
        ImageList1.fill(QPixmap());
        imageListRatio_ = ratio;
    }
    QPixmap &picture = ImageList1[static_cast<std::size_t>(k)];
    // A picture named @2x comes with its density, so it is drawn at 150 x 103 all the same.
    if (picture.isNull())
        picture = QPixmap(PicturePath(TypeOfButton(k), ratio), "PNG");
    return picture;
}

std::array<QPushButton *, 8> TForm9::SelectionButtons() const {
    return {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8};
}

void TForm9::FormActivate() {
    // The pixels of this new pixmap are undefined, but they are not drawn: FormPaint stops at
    // NoPicture.
    workBitmap_ = QPixmap(PictureWidth, PictureHeight);
    // Every visit starts with nothing chosen: a ship picked last time is never bought now.
    SelectedPicture = NoPicture;
    SelectedPrice = 0;
    SelectedType = 0;
    Label2->setText(QString());
    update();
}

void TForm9::Timer1Timer() {
    const auto buttons = SelectionButtons();
    for (std::size_t k = 0; k < buttons.size(); ++k)
        buttons[k]->setEnabled(Game.Money >= Ship(buttonTypes[k]).price);
}

void TForm9::Button1Click() {
    Select(0);
}
void TForm9::Button2Click() {
    Select(1);
}
void TForm9::Button3Click() {
    Select(2);
}
void TForm9::Button4Click() {
    Select(3);
}
void TForm9::Button5Click() {
    Select(4);
}
void TForm9::Button6Click() {
    Select(5);
}
void TForm9::Button7Click() {
    Select(6);
}
void TForm9::Button8Click() {
    Select(7);
}

void TForm9::Select(int index) {
    const qint32 type = TypeOfButton(index);
    SelectedPicture = index;
    SelectedPrice = Ship(type).price;
    // Reads SelectedPicture, so that field must be set before this call.
    ShowPicture();
    Label2->setText(ShownNumber(SelectedPrice));
    SelectedType = type;
}

void TForm9::ShowPicture() {
    if (SelectedPicture < 0 || SelectedPicture >= int(ImageList1.size()))
        return;
    // The copy shares its pixels with the list and keeps them alive when Picture empties the list.
    workBitmap_ = Picture(SelectedPicture);
    // Unlike update, repaint paints at once, through paintEvent and FormPaint, and just the
    // picture's own rectangle.
    repaint(PictureX, PictureY, PictureWidth, PictureHeight);
}

void TForm9::paintEvent(QPaintEvent *event) {
    Form::paintEvent(event);
    FormPaint();
}

// Called from paintEvent, where Qt allows a painter on the widget; other code should ask for a
// repaint and not call this directly.
void TForm9::FormPaint() {
    if (SelectedPicture == NoPicture || workBitmap_.isNull())
        return;
    QPainter painter(this);
    // A plain copy of the picture's own pixels, never stretched.
    painter.drawPixmap(QPoint(PictureX, PictureY), workBitmap_, workBitmap_.rect());
}

void TForm9::Button9Click() {
    // Checked again because the pick outlives its button: the money may fall after the ship was
    // chosen. With nothing picked the price is 0, so a purse of 0 or more passes here and the next
    // test stops it.
    if (Game.Money < SelectedPrice)
        return;
    if (SelectedPicture == NoPicture || !IsUniqueShip(SelectedType))
        return;
    Game.ShipType = SelectedType;
    Game.Money = SatSub(Game.Money, SelectedPrice);
    // The crew goes over to the new ship, however many she is meant to carry.
    Game.Hull = 100;
    Game.Sails = 0;
    Hub().ShowShip(tr("Корпус"));
    Form4->Label1->setText(ShipWord(Game.ShipType));
    ShowMessage(tr("Поздравляю вас с приобретением! Приходите ещё!"));
    Close();
}

void TForm9::Button10Click() {
    Close();
}
