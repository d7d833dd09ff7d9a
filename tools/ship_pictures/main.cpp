// Draws the pictures of the eight unique ships, 150 x 103 each, into the folder given, and each
// once more at twice the density (shipN@2x.png, 300 x 206) for screens with twice the pixels.
// The pictures are the game's own: nothing here is traced or copied from anywhere.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {
constexpr int W = 150;
constexpr int H = 103;

using Points = std::initializer_list<QPointF>;

QPolygonF poly(Points points) {
    return QPolygonF(QList<QPointF>(points));
}

void fill(QPainter &p, const QPolygonF &shape, const QBrush &brush,
          QColor outline = Qt::transparent, qreal width = 0.8) {
    p.setPen(outline.alpha() ? QPen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPolygon(shape);
}

void rect(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QBrush &brush,
          QColor outline = Qt::transparent) {
    p.setPen(outline.alpha() ? QPen(outline, 0.7) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawRect(QRectF(x, y, w, h));
}

void line(QPainter &p, qreal x1, qreal y1, qreal x2, qreal y2, QColor colour, qreal width = 1) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void sky(QPainter &p, QColor top, QColor bottom, int horizon) {
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, W, horizon), g);
}

// The sea below the horizon, lighter far away, with short wave strokes.
void sea(QPainter &p, int horizon, QColor far, QColor nearColour, QColor crest, quint32 seed,
         int strokes = 70) {
    QLinearGradient g(0, horizon, 0, H);
    g.setColorAt(0, far);
    g.setColorAt(1, nearColour);
    p.fillRect(QRect(0, horizon, W, H - horizon), g);
    QRandomGenerator random(seed);
    for (int i = 0; i < strokes; ++i) {
        const qreal y = horizon + 2 + random.bounded(H - horizon - 2);
        const qreal depth = (y - horizon) / qreal(H - horizon);
        const qreal x = random.bounded(W);
        const qreal length = 3 + depth * 9;
        QColor c = crest;
        c.setAlphaF(0.25 + 0.5 * depth);
        p.setPen(QPen(c, 0.6 + depth));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void cloud(QPainter &p, qreal x, qreal y, qreal size, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, y), size * 1.4, size * 0.6);
    p.drawEllipse(QPointF(x - size * 0.7, y + size * 0.1), size * 0.8, size * 0.5);
    p.drawEllipse(QPointF(x + size * 0.4, y - size * 0.3), size * 0.8, size * 0.6);
}

// White water: a cloud of foam and droplets around a point.
void spray(QPainter &p, qreal x, qreal y, qreal width, qreal height, quint32 seed, int drops = 28) {
    QRandomGenerator random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < drops; ++i) {
        const qreal dx = (random.generateDouble() - 0.5) * width;
        const qreal dy = (random.generateDouble() - 0.5) * height;
        const qreal r = 0.6 + random.generateDouble() * qMin(width, height) * 0.22;
        p.setBrush(QColor(250, 252, 255, 110 + random.bounded(120)));
        p.drawEllipse(QPointF(x + dx, y + dy), r * 1.3, r);
    }
}

// The bow wave thrown up where the stem meets the sea.
void bowWave(QPainter &p, qreal x, qreal waterline, qreal size, bool facingRight) {
    const qreal s = facingRight ? 1 : -1;
    fill(p,
         poly({{x, waterline - size * 0.5},
               {x + s * size * 0.5, waterline + 1},
               {x - s * size * 1.8, waterline + 2}}),
         QColor(245, 250, 255, 200));
    spray(p, x, waterline - size * 0.2, size * 1.6, size * 0.9, quint32(x * 7 + size));
}

// The wake streaming astern: two fading bands of foam.
void wake(QPainter &p, qreal fromX, qreal toX, qreal waterline, qreal spread) {
    QLinearGradient fade(fromX, 0, toX, 0);
    fade.setColorAt(0, QColor(255, 255, 255, 210));
    fade.setColorAt(1, QColor(255, 255, 255, 40));
    fill(p,
         poly({{fromX, waterline - 1},
               {toX, waterline - spread * 0.2},
               {toX, waterline + spread},
               {fromX, waterline + 2.5}}),
         fade);
    spray(p, fromX, waterline, 6, 3, quint32(fromX * 3 + toX), 14);
}

void windows(QPainter &p, qreal x, qreal y, int count, qreal step, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i)
        p.drawRect(QRectF(x + i * step, y, step * 0.6, 1.4));
}

// A helicopter with two rotors one above the other, seen from the side.
void helicopter(QPainter &p, qreal x, qreal y, qreal size, QColor body, bool rotorsTurning) {
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QRectF(x - size, y - size * 0.45, size * 1.7, size * 0.9));
    p.drawRect(QRectF(x - size * 2.1, y - size * 0.25, size * 1.3, size * 0.3));
    rect(p, x - size * 2.3, y - size * 0.55, size * 0.3, size * 0.7, body);
    line(p, x - size * 0.2, y - size * 0.45, x - size * 0.2, y - size * 0.9, body, 0.8);
    QColor rotor = rotorsTurning ? QColor(40, 40, 40, 120) : body.darker(130);
    line(p, x - size * 1.7, y - size * 0.9, x + size * 1.3, y - size * 0.9, rotor, 0.8);
    line(p, x - size * 1.5, y - size * 0.75, x + size * 1.1, y - size * 0.75, rotor, 0.8);
    line(p, x - size * 0.6, y + size * 0.45, x - size * 0.6, y + size * 0.65, body, 0.6);
    line(p, x + size * 0.3, y + size * 0.45, x + size * 0.3, y + size * 0.65, body, 0.6);
}

// A jet fighter from the side, nose to the right unless mirrored.
void jetSide(QPainter &p, qreal x, qreal y, qreal size, QColor body, qreal angle) {
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    fill(p,
         poly({{size * 1.6, 0},
               {size * 0.9, -size * 0.25},
               {-size * 1.0, -size * 0.25},
               {-size * 1.5, -size * 0.95},
               {-size * 1.75, -size * 0.95},
               {-size * 1.5, size * 0.2},
               {size * 0.9, size * 0.25}}),
         body);
    fill(p,
         poly({{size * 0.3, 0},
               {-size * 0.6, 0},
               {-size * 0.9, size * 0.55},
               {-size * 0.6, size * 0.55}}),
         body.darker(140));
    fill(p,
         poly({{size * 1.0, -size * 0.22}, {size * 0.6, -size * 0.45}, {size * 0.3, -size * 0.25}}),
         QColor(120, 170, 210));
    p.restore();
}

// A jet seen from above, nose toward the angle given.
void jetTop(QPainter &p, qreal x, qreal y, qreal size, QColor body, qreal angle) {
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    fill(p,
         poly({{size * 1.5, 0},
               {size * 0.5, -size * 0.2},
               {-size * 0.1, -size * 1.0},
               {-size * 0.5, -size * 1.0},
               {-size * 0.4, -size * 0.25},
               {-size * 1.1, -size * 0.5},
               {-size * 1.2, -size * 0.45},
               {-size * 1.1, 0},
               {-size * 1.2, size * 0.45},
               {-size * 1.1, size * 0.5},
               {-size * 0.4, size * 0.25},
               {-size * 0.5, size * 1.0},
               {-size * 0.1, size * 1.0},
               {size * 0.5, size * 0.2}}),
         body, body.darker(150), 0.4);
    p.restore();
}

// The density the pictures are drawn at: 1, or 2 for the @2x pictures.
int scale = 1;

void save(const QImage &image, const QString &folder, int type) {
    const QString path = QStringLiteral("%1/ship%2%3.png")
                             .arg(folder)
                             .arg(type)
                             .arg(scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage canvas(const std::function<void(QPainter &)> &draw) {
    QImage image(W * scale, H * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The same drawing in the same coordinates, with twice the pixels at 2x.
    p.scale(scale, scale);
    draw(p);
    return image;
}

const QColor navyGrey(112, 124, 136);
const QColor darkGrey(74, 82, 92);
const QColor lightGrey(170, 180, 188);
const QColor hullRed(150, 42, 36);

// Ракетный катер пр.12421 "Молния": a small fast boat with four missile boxes, at full speed.
QImage missileBoat() {
    return canvas([](QPainter &p) {
        sky(p, QColor(70, 140, 215), QColor(180, 215, 240), 56);
        cloud(p, 30, 16, 8, QColor(255, 255, 255, 220));
        cloud(p, 118, 10, 6, QColor(255, 255, 255, 200));
        sea(p, 56, QColor(60, 120, 170), QColor(20, 70, 120), QColor(220, 235, 250), 10);
        const qreal wl = 78;
        wake(p, 22, 0, wl, 7);
        // Hull: low, sharp bow to the right, rising to meet the spray.
        fill(p, poly({{14, 65}, {100, 64}, {132, 61}, {144, 58}, {134, wl}, {20, wl}, {14, 72}}),
             navyGrey, darkGrey);
        fill(p, poly({{18, 74}, {134, 74}, {133, wl}, {20, wl}}), hullRed);
        line(p, 14, 65, 144, 58, lightGrey, 0.8);
        // Deckhouse with the bridge forward.
        fill(p, poly({{58, 64}, {58, 55}, {88, 55}, {98, 58}, {100, 64}}), lightGrey, darkGrey);
        windows(p, 86, 56.5, 4, 3, QColor(30, 40, 60));
        // Lattice mast with the radar on top.
        line(p, 76, 55, 78, 28, darkGrey, 1.2);
        line(p, 82, 55, 78, 28, darkGrey, 1.2);
        line(p, 77, 44, 81, 38, darkGrey, 0.6);
        line(p, 81, 48, 77, 40, darkGrey, 0.6);
        line(p, 72, 34, 84, 34, darkGrey, 0.8);
        p.setBrush(lightGrey);
        p.setPen(QPen(darkGrey, 0.6));
        p.drawEllipse(QRectF(72, 24, 12, 5));
        // Four missile containers in two pairs, raised toward the bow.
        for (int i = 0; i < 2; ++i) {
            p.save();
            p.translate(26 + i * 16, 60 - i * 0.5);
            p.rotate(-9);
            rect(p, 0, -7, 26, 3.4, QColor(95, 108, 118), darkGrey);
            rect(p, 0, -3.6, 26, 3.4, QColor(120, 134, 144), darkGrey);
            rect(p, 24.5, -7, 2, 6.8, darkGrey);
            p.restore();
        }
        // The gun on the forecastle and the small gun aft.
        fill(p, poly({{108, 61}, {110, 56}, {120, 56}, {122, 60}}), lightGrey, darkGrey);
        line(p, 120, 57.5, 133, 55.5, darkGrey, 1.2);
        p.setBrush(lightGrey);
        p.drawEllipse(QRectF(18, 60, 7, 6));
        // Spray thrown up by the bow.
        bowWave(p, 136, wl - 1, 9, true);
        // Hull number.
        p.setPen(QColor(240, 240, 240));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(6);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QPointF(112, 70), QStringLiteral("955"));
    });
}

// Ракетный крейсер пр.1164: a big cruiser with her rows of huge missile tubes along the deck.
QImage missileCruiser() {
    return canvas([](QPainter &p) {
        sky(p, QColor(120, 135, 150), QColor(200, 205, 210), 60);
        cloud(p, 40, 14, 12, QColor(230, 232, 235, 160));
        cloud(p, 110, 22, 10, QColor(225, 228, 232, 150));
        sea(p, 60, QColor(80, 100, 115), QColor(35, 50, 65), QColor(200, 210, 220), 11);
        const qreal wl = 76;
        wake(p, 140, W, wl, 5);
        // Hull, bow to the left with a high flared stem.
        fill(p, poly({{3, 57}, {30, 63}, {146, 63}, {146, 70}, {140, wl}, {14, wl}}), navyGrey,
             darkGrey);
        fill(p, poly({{12, 73}, {141, 73}, {140, wl}, {14, wl}}), hullRed);
        line(p, 3, 57, 30, 63, lightGrey, 0.8);
        // The twin gun forward.
        fill(p, poly({{16, 62}, {18, 57}, {28, 57}, {30, 62}}), lightGrey, darkGrey);
        line(p, 17, 58.5, 6, 57, darkGrey, 1.1);
        line(p, 17, 60, 6, 58.8, darkGrey, 1.1);
        // Superstructure: stepped block with the tall pyramid mast.
        fill(
            p,
            poly(
                {{62, 63}, {64, 48}, {72, 48}, {74, 38}, {94, 38}, {96, 48}, {104, 48}, {106, 63}}),
            lightGrey, darkGrey);
        windows(p, 66, 50, 5, 3, QColor(35, 45, 60));
        windows(p, 76, 40, 5, 3, QColor(35, 45, 60));
        fill(p, poly({{78, 38}, {83, 12}, {86, 12}, {90, 38}}), QColor(150, 160, 170), darkGrey);
        line(p, 77, 20, 92, 20, darkGrey, 1);
        line(p, 79, 27, 90, 27, darkGrey, 0.8);
        p.setBrush(QColor(210, 215, 220));
        p.setPen(QPen(darkGrey, 0.6));
        p.drawEllipse(QRectF(80, 6, 9, 6));
        // Eight pairs of long tubes, tilted up toward the bow, in two rows.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(36 + i * 7 + row * 3, 62 - row * 3.5);
                p.rotate(-12);
                const QColor tube = row ? QColor(140, 150, 160) : QColor(110, 122, 132);
                p.setPen(QPen(darkGrey, 0.5));
                p.setBrush(tube);
                p.drawRoundedRect(QRectF(-6, -4.5, 28, 4.6), 2, 2);
                p.setBrush(darkGrey);
                p.drawEllipse(QRectF(-6.5, -4.5, 2.2, 4.6));
                p.restore();
            }
        // Funnels, the hangar and the helicopter deck aft.
        rect(p, 108, 44, 7, 19, QColor(130, 140, 150), darkGrey);
        rect(p, 116, 46, 6, 17, QColor(130, 140, 150), darkGrey);
        rect(p, 108, 43, 7, 2, QColor(40, 40, 40));
        rect(p, 116, 45, 6, 2, QColor(40, 40, 40));
        rect(p, 124, 54, 12, 9, lightGrey, darkGrey);
        line(p, 3, 57, 3, 52, darkGrey, 0.7); // jack staff
    });
}

// The Moskva side view as an aircraft-carrying cruiser: the cruiser forward, the long flight
// deck aft with helicopters ranged on it, one of them in the air.
QImage moskvaCarrier() {
    return canvas([](QPainter &p) {
        sky(p, QColor(95, 160, 220), QColor(205, 228, 245), 62);
        cloud(p, 22, 12, 9, QColor(255, 255, 255, 210));
        sea(p, 62, QColor(50, 110, 160), QColor(20, 60, 105), QColor(210, 230, 245), 12);
        const qreal wl = 80;
        // Hull: the bow to the right, the flight deck raised over the after half.
        fill(
            p,
            poly({{6, 58}, {78, 58}, {82, 64}, {128, 64}, {146, 60}, {138, wl}, {12, wl}, {6, 70}}),
            navyGrey, darkGrey);
        fill(p, poly({{9, 76}, {139, 76}, {138, wl}, {12, wl}}), hullRed);
        rect(p, 6, 57, 74, 2, QColor(96, 104, 112));
        line(p, 10, 57.5, 76, 57.5, QColor(235, 235, 235), 0.5);
        // The great block with its funnel and mast.
        fill(p, poly({{80, 58}, {82, 36}, {90, 30}, {104, 30}, {108, 42}, {112, 64}, {82, 64}}),
             lightGrey, darkGrey);
        windows(p, 86, 40, 6, 3.5, QColor(35, 45, 60));
        windows(p, 86, 48, 6, 3.5, QColor(35, 45, 60));
        rect(p, 92, 20, 8, 10, QColor(130, 140, 150), darkGrey);
        rect(p, 92, 19, 8, 2, QColor(40, 40, 40));
        line(p, 96, 20, 96, 6, darkGrey, 1.1);
        line(p, 90, 10, 102, 10, darkGrey, 0.8);
        p.setBrush(QColor(215, 220, 225));
        p.setPen(QPen(darkGrey, 0.5));
        p.drawEllipse(QRectF(92, 3, 8, 4));
        // Twin launchers on the forecastle.
        for (qreal x : {116.0, 126.0}) {
            rect(p, x, 60, 5, 4, lightGrey, darkGrey);
            line(p, x + 2, 60, x + 8, 57, darkGrey, 1.2);
        }
        // Helicopters ranged on the flight deck and one lifting off.
        helicopter(p, 20, 54.5, 4, QColor(70, 90, 70), false);
        helicopter(p, 40, 54.5, 4, QColor(70, 90, 70), false);
        helicopter(p, 60, 54.5, 4, QColor(70, 90, 70), false);
        helicopter(p, 44, 28, 5, QColor(60, 80, 60), true);
        bowWave(p, 140, wl - 1, 5, true);
    });
}

// Киев from above: the angled flight deck, the island to starboard, jets on deck.
QImage kievFromAbove() {
    return canvas([](QPainter &p) {
        QLinearGradient water(0, 0, W, H);
        water.setColorAt(0, QColor(30, 95, 150));
        water.setColorAt(1, QColor(15, 60, 110));
        p.fillRect(QRect(0, 0, W, H), water);
        QRandomGenerator random(13);
        for (int i = 0; i < 90; ++i) {
            const qreal x = random.bounded(W);
            const qreal y = random.bounded(H);
            p.setPen(QPen(QColor(200, 225, 245, 90), 0.7));
            p.drawLine(QPointF(x, y), QPointF(x + 4, y + 0.5));
        }
        // The wake astern, to the left.
        QLinearGradient fade(12, 0, 0, 0);
        fade.setColorAt(0, QColor(255, 255, 255, 220));
        fade.setColorAt(1, QColor(255, 255, 255, 60));
        fill(p, poly({{12, 49}, {0, 44}, {0, 60}, {12, 55}}), fade);
        p.setPen(QPen(QColor(230, 240, 250, 120), 0.8));
        p.drawLine(QPointF(12, 45), QPointF(0, 34));
        p.drawLine(QPointF(12, 59), QPointF(0, 70));
        // Hull seen from above, bow to the right.
        fill(p, poly({{12, 44}, {100, 40}, {128, 42}, {146, 51}, {128, 60}, {100, 62}, {12, 60}}),
             QColor(96, 106, 116), darkGrey);
        // The angled deck reaching out to port.
        fill(p, poly({{10, 42}, {14, 38}, {100, 22}, {108, 26}, {96, 44}, {14, 56}}),
             QColor(78, 86, 94), darkGrey);
        // Deck markings.
        line(p, 16, 48, 102, 26, QColor(235, 235, 235), 0.7);
        p.setPen(QPen(QColor(240, 200, 60), 0.5, Qt::DashLine));
        p.drawLine(QPointF(20, 51), QPointF(96, 32));
        // Landing circles for the helicopters.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(235, 235, 235), 0.5));
        p.drawEllipse(QPointF(30, 52), 4, 3);
        // The island to starboard.
        rect(p, 74, 58, 30, 7, QColor(165, 175, 183), darkGrey);
        rect(p, 86, 59, 6, 5, QColor(60, 60, 64));
        p.setBrush(QColor(210, 215, 220));
        p.setPen(QPen(darkGrey, 0.5));
        p.drawEllipse(QRectF(96, 59, 5, 5));
        // Missile launchers and guns on the forecastle.
        for (int i = 0; i < 4; ++i) {
            rect(p, 108 + i * 5, 46, 3, 2.5, lightGrey, darkGrey);
            rect(p, 108 + i * 5, 54, 3, 2.5, lightGrey, darkGrey);
        }
        p.setBrush(lightGrey);
        p.drawEllipse(QRectF(130, 49, 5, 5));
        line(p, 134, 51.5, 140, 51.5, darkGrey, 0.8);
        // Jets and a helicopter on deck.
        const QColor jet(196, 204, 176);
        jetTop(p, 40, 42.5, 4.2, jet, -14);
        jetTop(p, 56, 38.5, 4.2, jet, -14);
        jetTop(p, 72, 34.5, 4.2, jet, -14);
        p.setBrush(QColor(70, 90, 70));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(26, 50, 5, 3));
        p.setPen(QPen(QColor(30, 30, 30, 160), 0.6));
        p.drawLine(QPointF(23, 49), QPointF(34, 55));
        p.drawLine(QPointF(23, 55), QPointF(34, 49));
        // A jet just launched, flying ahead.
        jetTop(p, 128, 20, 4.5, QColor(170, 180, 150), -22);
    });
}

// Новороссийск at sunset: the long flight deck, the island, a jet climbing away.
QImage novorossiyskAtSunset() {
    return canvas([](QPainter &p) {
        QLinearGradient evening(0, 0, 0, 60);
        evening.setColorAt(0, QColor(70, 50, 110));
        evening.setColorAt(0.55, QColor(220, 110, 70));
        evening.setColorAt(1, QColor(250, 190, 90));
        p.fillRect(QRect(0, 0, W, 60), evening);
        QRadialGradient sun(QPointF(118, 58), 16);
        sun.setColorAt(0, QColor(255, 240, 170));
        sun.setColorAt(0.5, QColor(255, 210, 110, 200));
        sun.setColorAt(1, QColor(255, 190, 90, 0));
        p.fillRect(QRect(90, 36, 56, 24), sun);
        sea(p, 60, QColor(120, 70, 80), QColor(35, 25, 50), QColor(255, 190, 110), 14, 90);
        // The sun's path on the water.
        for (int i = 0; i < 9; ++i) {
            const qreal y = 62 + i * 4.2;
            rect(p, 112 - i * 1.2, y, 12 + i * 2.4, 1.1, QColor(255, 200, 120, 150 - i * 12));
        }
        const QColor dark(48, 42, 60);
        const QColor edge(110, 95, 110);
        const qreal wl = 78;
        // Hull and the overhanging flight deck aft, bow to the right.
        fill(
            p,
            poly({{4, 54}, {92, 54}, {96, 59}, {126, 59}, {147, 55}, {138, wl}, {14, wl}, {8, 62}}),
            dark, edge);
        rect(p, 4, 53, 90, 2.2, QColor(70, 62, 82));
        line(p, 6, 53.5, 92, 53.5, QColor(255, 190, 120), 0.5);
        // The island with its mast and the big radar boxes.
        fill(p, poly({{74, 53}, {76, 34}, {82, 28}, {100, 28}, {104, 36}, {104, 53}}), dark, edge);
        rect(p, 86, 16, 6, 12, dark, edge);
        line(p, 89, 16, 89, 4, dark, 1.2);
        line(p, 83, 9, 95, 9, dark, 1);
        rect(p, 96, 22, 7, 7, dark, edge);
        windows(p, 80, 36, 6, 3.5, QColor(255, 210, 120));
        // Missile tubes and guns on the forecastle.
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(106 + i * 5, 58);
            p.rotate(-30);
            rect(p, 0, -1.5, 8, 2.6, dark, edge);
            p.restore();
        }
        rect(p, 130, 55, 5, 3, dark, edge);
        line(p, 133, 56, 141, 54.5, dark, 1);
        // Aircraft on the deck and one climbing into the sunset.
        jetSide(p, 24, 51.2, 3.6, dark, 0);
        jetSide(p, 44, 51.2, 3.6, dark, 0);
        jetSide(p, 40, 22, 5, QColor(40, 34, 50), -22);
        // Its trail.
        p.setPen(QPen(QColor(255, 230, 200, 120), 1.2));
        p.drawLine(QPointF(32, 26), QPointF(6, 36));
        bowWave(p, 140, wl - 1, 6, true);
    });
}

// Многоцелевая подводная лодка пр.971 under the sea: the long black hull, the sail and the
// pod on top of the rudder.
QImage submarine() {
    return canvas([](QPainter &p) {
        QLinearGradient deep(0, 0, 0, H);
        deep.setColorAt(0, QColor(60, 150, 170));
        deep.setColorAt(0.35, QColor(25, 90, 125));
        deep.setColorAt(1, QColor(5, 25, 55));
        p.fillRect(QRect(0, 0, W, H), deep);
        // The surface seen from below and the light falling through it.
        QPainterPath surface;
        surface.moveTo(0, 0);
        for (int x = 0; x <= W; x += 5)
            surface.lineTo(x, 5 + 1.5 * qSin(x * 0.35));
        surface.lineTo(W, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 225, 235, 180));
        p.drawPath(surface);
        for (int i = 0; i < 5; ++i) {
            const qreal x = 10 + i * 32;
            fill(p, poly({{x, 5}, {x + 10, 5}, {x + 26, H}, {x + 12, H}}),
                 QColor(180, 230, 240, 28));
        }
        // The hull: a long teardrop, bow to the right.
        QPainterPath hull;
        hull.moveTo(8, 58);
        hull.cubicTo(30, 50, 60, 47, 110, 47);
        hull.cubicTo(134, 47, 146, 52, 146, 57);
        hull.cubicTo(146, 62, 134, 67, 110, 67);
        hull.cubicTo(60, 67, 30, 64, 8, 58);
        QLinearGradient shade(0, 47, 0, 67);
        shade.setColorAt(0, QColor(70, 80, 90));
        shade.setColorAt(0.35, QColor(28, 32, 38));
        shade.setColorAt(1, QColor(8, 10, 14));
        p.setPen(QPen(QColor(5, 8, 12), 0.7));
        p.setBrush(shade);
        p.drawPath(hull);
        // The sail, smoothly faired into the hull.
        QPainterPath sail;
        sail.moveTo(84, 48);
        sail.cubicTo(86, 40, 92, 36, 100, 36);
        sail.lineTo(110, 36);
        sail.cubicTo(114, 38, 116, 43, 118, 48);
        sail.closeSubpath();
        p.setBrush(QColor(30, 34, 40));
        p.drawPath(sail);
        line(p, 102, 36, 102, 31, QColor(30, 34, 40), 1);
        line(p, 106, 36, 106, 33, QColor(30, 34, 40), 0.8);
        // Stern: the fins in a cross, the pod on the upper rudder and the screw.
        fill(p, poly({{22, 55}, {14, 42}, {10, 42}, {12, 56}}), QColor(25, 28, 34));
        rect(p, 9, 38.5, 9, 4, QColor(25, 28, 34));
        p.setBrush(QColor(25, 28, 34));
        p.drawEllipse(QRectF(7, 38.5, 4, 4));
        fill(p, poly({{22, 60}, {14, 70}, {10, 70}, {12, 59}}), QColor(20, 22, 28));
        fill(p, poly({{26, 57}, {12, 58}, {10, 60}, {26, 59.5}}), QColor(45, 50, 58));
        fill(p, poly({{8, 55}, {4, 53}, {4, 63}, {8, 61}}), QColor(120, 100, 60));
        // Bow planes folded out.
        fill(p, poly({{130, 55}, {136, 55}, {134, 58}, {128, 58}}), QColor(45, 50, 58));
        // Limber holes along the casing.
        for (int i = 0; i < 8; ++i)
            rect(p, 40 + i * 6, 60, 3, 1, QColor(0, 0, 0, 150));
        // Bubbles rising from the screw, and a shoal of fish.
        QRandomGenerator random(15);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 14; ++i) {
            const qreal x = 2 + random.bounded(14);
            const qreal y = 20 + random.bounded(40);
            const qreal r = 0.6 + random.bounded(1.6);
            p.setPen(QPen(QColor(200, 235, 245, 170), 0.5));
            p.drawEllipse(QPointF(x, y), r, r);
        }
        for (int i = 0; i < 6; ++i) {
            const qreal x = 112 + (i % 3) * 9 + (i / 3) * 4;
            const qreal y = 18 + (i / 3) * 6 + (i % 2) * 2;
            fill(p, poly({{x, y}, {x + 4, y - 1.5}, {x + 6, y}, {x + 4, y + 1.5}}),
                 QColor(190, 215, 220, 200));
            fill(p, poly({{x, y}, {x - 2, y - 1.5}, {x - 2, y + 1.5}}), QColor(190, 215, 220, 200));
        }
        // The sea floor.
        QPainterPath floor;
        floor.moveTo(0, H);
        floor.cubicTo(40, 88, 90, 96, W, 86);
        floor.lineTo(W, H);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 50, 45));
        p.drawPath(floor);
    });
}

// The anti-submarine cruiser: helicopters hunting with their sonars lowered on cables, the
// hunted submarine deep below.
QImage antiSubmarineCruiser() {
    return canvas([](QPainter &p) {
        sky(p, QColor(150, 175, 200), QColor(225, 225, 215), 46);
        sea(p, 46, QColor(70, 110, 130), QColor(15, 45, 70), QColor(210, 225, 235), 16, 50);
        const qreal wl = 60;
        // The cruiser, bow to the left: the block forward, the flight deck aft.
        fill(
            p,
            poly(
                {{4, 48}, {22, 52}, {66, 52}, {70, 48}, {122, 48}, {122, 54}, {118, wl}, {10, wl}}),
            navyGrey, darkGrey);
        rect(p, 68, 47, 54, 1.6, QColor(96, 104, 112));
        fill(p, poly({{40, 52}, {44, 32}, {52, 26}, {64, 26}, {68, 36}, {70, 52}}), lightGrey,
             darkGrey);
        windows(p, 46, 36, 6, 3.5, QColor(35, 45, 60));
        rect(p, 51, 17, 7, 9, QColor(130, 140, 150), darkGrey);
        rect(p, 51, 16, 7, 2, QColor(40, 40, 40));
        line(p, 54.5, 17, 54.5, 6, darkGrey, 1);
        line(p, 49, 9, 60, 9, darkGrey, 0.8);
        for (qreal x : {16.0, 28.0}) {
            rect(p, x, 48.5, 5, 3.5, lightGrey, darkGrey);
            line(p, x + 2, 48.5, x - 4, 46, darkGrey, 1.1);
        }
        helicopter(p, 84, 44.5, 3.4, QColor(70, 90, 70), false);
        helicopter(p, 104, 44.5, 3.4, QColor(70, 90, 70), false);
        bowWave(p, 8, wl - 1, 4, false);
        // Two helicopters hovering, each with its sonar let down into the sea.
        for (const QPointF &at : {QPointF(104, 16), QPointF(136, 26)}) {
            helicopter(p, at.x(), at.y(), 5, QColor(60, 80, 60), true);
            p.setPen(QPen(QColor(30, 30, 30), 0.5));
            p.drawLine(QPointF(at.x() - 0.5, at.y() + 2.5), QPointF(at.x() - 0.5, 70));
            rect(p, at.x() - 1.5, 70, 2, 4, QColor(240, 200, 60));
            // Rings of the downwash on the water.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(235, 240, 245, 150), 0.6));
            p.drawEllipse(QPointF(at.x() - 0.5, 48 + (at.y() - 16) * 0.2), 8, 1.5);
        }
        // The sounding pulses and the submarine they are looking for.
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i) {
            p.setPen(QPen(QColor(150, 230, 200, 170 - i * 40), 0.7));
            p.drawArc(QRectF(119 - i * 7, 74 - i * 5, i * 14, i * 10), 200 * 16, 140 * 16);
        }
        QPainterPath sub;
        sub.moveTo(96, 92);
        sub.cubicTo(108, 88, 126, 88, 140, 89);
        sub.cubicTo(148, 90, 148, 95, 140, 96);
        sub.cubicTo(126, 97, 108, 96, 96, 92);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 20, 30, 220));
        p.drawPath(sub);
        rect(p, 128, 85, 6, 4, QColor(10, 20, 30, 220));
        fill(p, poly({{100, 91}, {96, 86}, {94, 86}, {96, 92}}), QColor(10, 20, 30, 220));
    });
}

// Эскадренный миноносец пр.956: a destroyer in heavy weather, two twin guns, the big radar.
QImage destroyer() {
    return canvas([](QPainter &p) {
        sky(p, QColor(55, 62, 72), QColor(140, 145, 150), 58);
        cloud(p, 30, 10, 14, QColor(80, 86, 95, 200));
        cloud(p, 110, 16, 16, QColor(90, 96, 104, 190));
        cloud(p, 70, 6, 10, QColor(70, 76, 86, 200));
        sea(p, 58, QColor(60, 80, 85), QColor(20, 35, 40), QColor(230, 240, 240), 17, 110);
        const qreal wl = 78;
        // A long swell.
        QPainterPath swell;
        swell.moveTo(0, 74);
        swell.cubicTo(40, 68, 80, 80, W, 72);
        swell.lineTo(W, H);
        swell.lineTo(0, H);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 45, 50, 160));
        p.drawPath(swell);
        wake(p, 140, W, wl, 5);
        // Slender hull with a high bow to the left.
        fill(p, poly({{3, 52}, {20, 60}, {80, 62}, {146, 62}, {146, 68}, {140, wl}, {16, wl}}),
             QColor(100, 110, 118), QColor(55, 60, 66));
        fill(p, poly({{14, 75}, {141, 75}, {140, wl}, {16, wl}}), hullRed);
        line(p, 3, 52, 20, 60, lightGrey, 0.8);
        // Twin gun forward and twin gun aft.
        fill(p, poly({{22, 60}, {24, 54}, {34, 54}, {36, 60}}), lightGrey, darkGrey);
        line(p, 24, 55.5, 12, 53, darkGrey, 1.1);
        line(p, 24, 57, 12, 55, darkGrey, 1.1);
        fill(p, poly({{120, 62}, {122, 56}, {132, 56}, {134, 62}}), lightGrey, darkGrey);
        line(p, 132, 57.5, 144, 55.5, darkGrey, 1.1);
        line(p, 132, 59, 144, 57.5, darkGrey, 1.1);
        // Missile launchers beside the bridge, the bridge and the tall mast with its radar.
        p.save();
        p.translate(38, 60);
        p.rotate(-14);
        rect(p, 0, -6, 14, 5.5, QColor(125, 135, 142), darkGrey);
        rect(p, 13.5, -6, 1.5, 5.5, darkGrey);
        p.restore();
        fill(p, poly({{52, 62}, {54, 44}, {58, 38}, {72, 38}, {74, 44}, {76, 62}}), lightGrey,
             darkGrey);
        windows(p, 58, 40, 4, 3.5, QColor(35, 45, 60));
        fill(p, poly({{62, 38}, {65, 14}, {68, 14}, {71, 38}}), QColor(150, 160, 170), darkGrey);
        rect(p, 56, 10, 21, 4, QColor(210, 215, 220), darkGrey);
        line(p, 66.5, 10, 66.5, 4, darkGrey, 0.8);
        // The wide funnel, the hangar and the launcher aft.
        fill(p, poly({{80, 62}, {82, 42}, {96, 42}, {98, 62}}), QColor(130, 140, 148), darkGrey);
        rect(p, 82, 41, 14, 2.5, QColor(35, 35, 35));
        p.setBrush(QColor(120, 120, 120, 110));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(84, 32, 12, 8));
        p.drawEllipse(QRectF(92, 26, 14, 9));
        rect(p, 100, 50, 16, 12, lightGrey, darkGrey);
        line(p, 110, 50, 116, 45, darkGrey, 1.1);
        // Spray over the bow.
        bowWave(p, 16, wl - 1, 7, false);
        spray(p, 9, 66, 8, 5, 170, 14);
        // Hull number.
        p.setPen(QColor(235, 235, 235));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(6);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QPointF(30, 70), QStringLiteral("620"));
    });
}
} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
    for (scale = 1; scale <= 2; ++scale) {
        save(missileBoat(), folder, 10);
        save(missileCruiser(), folder, 11);
        save(moskvaCarrier(), folder, 12);
        save(kievFromAbove(), folder, 13);
        save(novorossiyskAtSunset(), folder, 14);
        save(submarine(), folder, 15);
        save(antiSubmarineCruiser(), folder, 16);
        save(destroyer(), folder, 17);
    }
    return 0;
}
