// The classic Windows palette the windows are drawn in, the same on every desktop,
// and small helpers for the looks the game changes while it runs.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace Colours {
inline const QColor MoneyGreen{0xC0, 0xDC, 0xC0};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor Face3D{0xF0, 0xF0, 0xF0};
inline const QColor InfoBackground{0xFF, 0xFF, 0xE1};
inline const QColor HotTrack{0x00, 0x66, 0xCC};
inline const QColor MenuBar{0xF0, 0xF0, 0xF0};
inline const QColor ScrollBar{0xC8, 0xC8, 0xC8};
inline const QColor ActiveCaption{0x99, 0xB4, 0xD1};
inline const QColor InactiveCaption{0xBF, 0xCD, 0xDB};
inline const QColor CaptionText{0x00, 0x00, 0x00};
inline const QColor InactiveCaptionText{0x43, 0x4E, 0x54};
inline const QColor WindowFrame{0x64, 0x64, 0x64};
inline const QColor MediumGrey{0xA0, 0xA0, 0xA4};
inline const QColor Desktop{0x00, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor WindowText{0x00, 0x00, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Blue{0x00, 0x00, 0xFF};
// Texts a player reads stand out at least 4.5 to 1 from what is behind them: darker shades for
// the texts the bright colours above would leave faint.
inline const QColor TextRed{0xC0, 0x00, 0x00};      // red on a light face
inline const QColor Maroon{0x80, 0x00, 0x00};       // red on silver
inline const QColor TextGreen{0x00, 0x64, 0x00};    // green on a light face
inline const QColor DarkShadow3D{0x40, 0x40, 0x40}; // grey on a light face
} // namespace Colours

// Font colour of a label or other text control.
inline void SetTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

inline QColor TextColour(const QWidget *widget) {
    return widget->palette().color(QPalette::WindowText);
}

// Background of a window or control, filled even for labels.
inline void SetBackground(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void SetStrikeOut(QWidget *widget, bool struck) {
    QFont font = widget->font();
    font.setStrikeOut(struck);
    widget->setFont(font);
}
