// What is on the page's screen, for the page's own checks (tests/web): every window shown, with
// the texts and places of its labels, buttons, boxes and menus, as a player sees them. Places are
// in the page's CSS pixels, from the top left corner of the game's canvas, whatever the scale the
// game is drawn at: where a tap lands. Each window gives its frame too, its title bar included.
// Reads, never changes.
#include "desktop/os/web/fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QWidget>
#include <emscripten.h>
#include <functional>

namespace {
QJsonObject Place(const QString &name, const QString &text, const QRect &rect) {
    return QJsonObject{{QStringLiteral("name"), name},      {QStringLiteral("text"), text},
                       {QStringLiteral("x"), rect.x()},     {QStringLiteral("y"), rect.y()},
                       {QStringLiteral("w"), rect.width()}, {QStringLiteral("h"), rect.height()}};
}

// The page's pixels of a place in the game's, from the screen's top left corner.
QRect OnPage(const QScreen *screen, const QRect &rect) {
    const qreal scale = PageScale();
    const QPointF from = QPointF(rect.topLeft() - screen->geometry().topLeft()) * scale;
    const QPointF to = QPointF(rect.topLeft() + QPoint(rect.width(), rect.height()) -
                               screen->geometry().topLeft()) *
                       scale;
    return QRect(QPoint(qRound(from.x()), qRound(from.y())),
                 QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
}

// The screen's own places start where the canvas stands in the page.
QRect OnScreen(const QWidget *widget, const QRect &rect) {
    return OnPage(widget->screen(), rect.translated(widget->mapToGlobal(QPoint(0, 0))));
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
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(child)) {
            // Each tab where a tap chooses it, by its text.
            for (int tab = 0; tab < tabs->count(); ++tab)
                items.append(Place(QStringLiteral("tab"), tabs->tabText(tab),
                                   OnScreen(tabs, tabs->tabRect(tab))));
            continue;
        } else if (const auto *bar = qobject_cast<const QScrollBar *>(child)) {
            // The bar, and its thumb by the name "thumb" and the bar's value as its text.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            option.upsideDown = bar->invertedAppearance();
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                             QStyle::SC_ScrollBarSlider, bar);
            text = QString::number(bar->value());
            items.append(
                Place(bar->objectName() + QStringLiteral(" thumb"), text, OnScreen(bar, thumb)));
        } else if (const auto *list = qobject_cast<const QListView *>(child)) {
            // The rows a tap chooses, by what they show.
            if (const QAbstractItemModel *model = list->model())
                for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex index = model->index(row, 0, list->rootIndex());
                    const QRect place = list->visualRect(index);
                    if (!place.isEmpty() && list->viewport()->rect().intersects(place))
                        items.append(Place(QStringLiteral("row"), index.data().toString(),
                                           OnScreen(list->viewport(), place)));
                }
        } else {
            continue;
        }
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
        QJsonObject shown =
            Place(window->objectName(), window->windowTitle(), OnScreen(window, window->rect()));
        const QRect frame = OnPage(window->screen(), window->frameGeometry());
        shown.insert(QStringLiteral("frame"), QJsonObject{{QStringLiteral("x"), frame.x()},
                                                          {QStringLiteral("y"), frame.y()},
                                                          {QStringLiteral("w"), frame.width()},
                                                          {QStringLiteral("h"), frame.height()}});
        shown.insert(QStringLiteral("class"),
                     QString::fromLatin1(window->metaObject()->className()));
        shown.insert(QStringLiteral("active"), window == QApplication::activeWindow());
        shown.insert(QStringLiteral("items"), Items(window));
        windows.append(shown);
    }
    answer = QJsonDocument(windows).toJson(QJsonDocument::Compact);
    return answer.constData();
}

// The smallest letters on the page now, in CSS pixels, and whose they are.
extern "C" EMSCRIPTEN_KEEPALIVE const char *tritonia_smallest_text() {
    static QByteArray answer;
    qreal smallest = 0;
    QString whose;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(window))
                continue;
            const auto *label = qobject_cast<const QLabel *>(child);
            const auto *button = qobject_cast<const QAbstractButton *>(child);
            if (!(label && !label->text().isEmpty()) && !(button && !button->text().isEmpty()))
                continue;
            const qreal size = QFontInfo(child->font()).pixelSize() * PageScale();
            if (smallest == 0 || size < smallest) {
                smallest = size;
                whose = window->objectName() + QLatin1Char(' ') + child->objectName();
            }
        }
    }
    answer = QStringLiteral("%1 px (%2)").arg(smallest, 0, 'f', 1).arg(whose).toUtf8();
    return answer.constData();
}
