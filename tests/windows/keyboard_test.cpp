// Every window, for players at the keyboard and with a screen reader: each button, edit box and
// scroll bar is reached with Tab in the order of the layout, and tells its caption.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/form.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

namespace {
QString ClassOf(const QObject *object) {
    return QString::fromLatin1(object->metaObject()->className());
}

// The player's controls on the window as it stands (other pages of a notebook are hidden).
QList<QWidget *> Controls(QWidget *window) {
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window) ||
            widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QScrollBar *>(widget))
            controls << widget;
    }
    return controls;
}

// The controls Tab visits, in its order, starting from the window.
QList<QWidget *> TabChain(QWidget *window) {
    QList<QWidget *> chain;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) &&
            widget->window() == window)
            chain << widget;
    return chain;
}

} // namespace

class KeyboardTest : public GameTest {
    Q_OBJECT

public:
    KeyboardTest() : GameTest(Start::FreshWindows) {}

private slots:
    void everyControlIsReachedWithTabInLayoutOrder() {
        QStringList faults;
        int checked = 0;
        for (QWidget *window : AllForms())
            ForEachPage(window, [&](const QString &where) {
                const QList<QWidget *> chain = TabChain(window);
                for (QWidget *control : Controls(window)) {
                    ++checked;
                    if (!chain.contains(control))
                        faults << where + ": Tab never reaches " + control->objectName();
                }
                // Tab goes down a column or on to a column further right, never back up and
                // to the left.
                for (int i = 1; i < chain.size(); ++i) {
                    const QRect before(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
                    const QRect after(chain[i]->mapTo(window, QPoint()), chain[i]->size());
                    if (after.top() < before.top() - 4 && after.left() < before.left() + 4)
                        faults << where + ": Tab goes back up from " + chain[i - 1]->objectName() +
                                      " to " + chain[i]->objectName();
                }
            });
        QVERIFY(checked > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyControlTellsItsCaption() {
        QStringList faults;
        for (QWidget *window : AllForms()) {
            window->show();
            ForEachPage(window, [&](const QString &where) {
                for (QWidget *control : Controls(window)) {
                    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
                    if (!face) {
                        faults << where + ": " + control->objectName() + " is not exposed";
                        continue;
                    }
                    if (face->state().invisible)
                        faults << where + ": " + control->objectName() + " is hidden from readers";
                    const QAccessible::Role role = face->role();
                    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
                        const QString caption = QString(button->text()).remove('&');
                        if (face->text(QAccessible::Name) != caption)
                            faults << where + ": " + control->objectName() + " tells \"" +
                                          face->text(QAccessible::Name) + "\" for \"" + caption +
                                          '"';
                        if (role != QAccessible::Button && role != QAccessible::RadioButton &&
                            role != QAccessible::CheckBox)
                            faults << where + ": " + control->objectName() +
                                          " is no button to readers";
                    } else if (qobject_cast<QLineEdit *>(control) &&
                               role != QAccessible::EditableText) {
                        faults << where + ": " + control->objectName() +
                                      " is no edit box to readers";
                    } else if (qobject_cast<QScrollBar *>(control) &&
                               role != QAccessible::ScrollBar) {
                        faults << where + ": " + control->objectName() +
                                      " is no scroll bar to readers";
                    }
                }
            });
            window->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TRITONIA_TEST(KeyboardTest);
#include "keyboard_test.moc"
