// What is on the page's screen, for the page's own checks (tests/web): every window shown, with
// the texts and places of its labels, buttons, boxes and menus, as a player sees them. Places are
// in the screen's pixels, from the top left corner of the game's canvas. Reads, never changes.
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <emscripten.h>
#include <functional>

namespace {
QJsonObject Place(const QString &name, const QString &text, const QRect &rect) {
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("text"), text},
                       {QStringLiteral("x"), rect.x()}, {QStringLiteral("y"), rect.y()},
                       {QStringLiteral("w"), rect.width()}, {QStringLiteral("h"), rect.height()}};
}

// The screen's own places start where the canvas stands in the page.
QRect OnScreen(const QWidget *widget, const QRect &rect) {
    return rect.translated(widget->mapToGlobal(QPoint(0, 0)) -
                           widget->screen()->geometry().topLeft());
}

// The menu's entries, each where a click opens it; a menu of the menu bar by the menu's name.
void AddActions(QJsonArray &items, const QWidget *menu, const QList<QAction *> &actions,
                const std::function<QRect(QAction *)> &geometry) {
    for (QAction *action : actions)
        if (action->isVisible() && !action->isSeparator())
            items.append(Place(action->menu() ? action->menu()->objectName() : action->objectName(),
                               action->text(), OnScreen(menu, geometry(action))));
}

QJsonArray Items(const QWidget *window) {
    QJsonArray items;
    if (const auto *menu = qobject_cast<const QMenu *>(window))
        AddActions(items, menu, menu->actions(),
                   [menu](QAction *action) { return menu->actionGeometry(action); });
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            text = button->text();
        else if (const auto *box = qobject_cast<const QLineEdit *>(child))
            text = box->text();
        else if (const auto *bar = qobject_cast<const QMenuBar *>(child)) {
            AddActions(items, bar, bar->actions(),
                       [bar](QAction *action) { return bar->actionGeometry(action); });
            continue;
        } else if (!qobject_cast<const QListView *>(child))
            continue;
        items.append(Place(child->objectName(), text, OnScreen(child, child->rect())));
    }
    return items;
}
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char *tritonia_shown() {
    static QByteArray answer;
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject shown = Place(window->objectName(), window->windowTitle(),
                                  OnScreen(window, window->rect()));
        shown.insert(QStringLiteral("class"), QString::fromLatin1(window->metaObject()->className()));
        shown.insert(QStringLiteral("active"), window == QApplication::activeWindow());
        shown.insert(QStringLiteral("items"), Items(window));
        windows.append(shown);
    }
    answer = QJsonDocument(windows).toJson(QJsonDocument::Compact);
    return answer.constData();
}
