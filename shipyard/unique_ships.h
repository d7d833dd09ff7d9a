// The unique ships: eight warships of another age, each with her picture and her price.
#pragma once

#include "desktop/form.h"
#include "ui_unique_ships.h"

#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>

class TForm9 : public Form, public Ui::TForm9 {
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

    // Opens each ship's button once the money reaches her price, all game long.
    QTimer *Timer1;

    // The picture k (0..7) of the button k + 1, 150 x 103 on the screen. Decoded the first time
    // it is wanted, not at start, and at the window's pixel density: twice the pixels on a screen
    // with twice the density.
    const QPixmap &Picture(int k);
    // The picture of a ship type for a screen of the given density.
    static QString PicturePath(qint32 type, qreal devicePixelRatio);

    // Where the chosen ship is shown, always at her own size.
    static constexpr int PictureX = 336;
    static constexpr int PictureY = 56;
    static constexpr int PictureWidth = 150;
    static constexpr int PictureHeight = 103;
    static constexpr int NoPicture = 8;

    // The selection of this visit: picture 0..7 or NoPicture, her price, her type (0 for none).
    int SelectedPicture = NoPicture;
    qint32 SelectedPrice = 0;
    qint32 SelectedType = 0;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Timer1Timer();
    void FormPaint();

    // The ship type behind each selection button, Button1 first.
    static qint32 TypeOfButton(int index);

protected:
    void FormActivate() override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QPushButton *, 8> SelectionButtons() const;
    void Select(int index);
    void ShowPicture();

    // The eight pictures in the order of the buttons, as far as they were wanted, and the
    // density they were decoded for.
    std::array<QPixmap, 8> ImageList1;
    qreal imageListRatio_ = 0;
    QPixmap workBitmap_;
};

extern TForm9 *Form9;
