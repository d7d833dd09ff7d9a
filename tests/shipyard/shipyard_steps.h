// Ways into the shipyard's windows as a player takes them: "Верфь" on the main window, then
// the shipyard's own buttons.
#pragma once

#include "app/main_window.h"
#include "shipyard/shipyard.h"
#include "tests/support/harness.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <functional>

// Clicks button, which should open a window of class W, and runs action on it while it is open.
template <class W> bool Through(QAbstractButton *button, const std::function<void(W *)> &action) {
    return expectModal<W>([button] { button->click(); }, action);
}

// Walks into the shipyard, runs action there and leaves through "У й т и".
inline bool InShipyard(const std::function<void(TForm4 *)> &action) {
    return Through<TForm4>(Form1->Button3, [&](TForm4 *shipyard) {
        action(shipyard);
        shipyard->Button6->click();
    });
}

// Clicks the left arrow of a scroll bar once, as a player nudges it down by one.
inline void ClickLeftArrow(QScrollBar *bar) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
}

// The status panel's ship fields in one line, to compare at a glance.
inline QString ShipPanel() {
    return QStringList{Form1->Label24->text(), Form1->Label25->text(), Form1->Label26->text(),
                       Form1->Label27->text()}
        .join(QLatin1Char('|'));
}
