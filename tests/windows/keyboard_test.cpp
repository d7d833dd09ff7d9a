// Every window, for players at the keyboard and with a screen reader: each button, edit box and
// scroll bar is reached with Tab in the order of the layout, and tells its caption; Enter presses
// the focused button as Space does, and Escape closes no window.
#include "app/forms.h"
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/form.h"
#include "desktop/platform.h"
#include "entertainment/entertainment_hall.h"
#include "menu/confirmation.h"
#include "menu/options.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

// Gives the button the focus and presses key on it, as a player at the keyboard does.
// The key as the desktop delivers it: to the window, through its shortcuts, to the focused
// control.
void PressWith(QPushButton *button, int key) {
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(button->window()->focusWidget(), button);
    QWindow *window = button->window()->windowHandle();
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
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

    // The focused button is pressed by Enter (either key) as by Space: the main window's
    // doors, "Хватит !", the question's "ДА" and "НЕТ", and a button that is not the window's
    // default one while the default button waits.
    void keysPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysPressTheFocusedButton() {
        QFETCH(int, key);
        Form1->show();
        // A door of the main window and the hall's "Хватит !".
        QVERIFY(expectModal<TForm5>([&] { PressWith(Form1->Button4, key); },
                                    [&](TForm5 *hall) {
                                        QCOMPARE(hall->Button9->text(), QStringLiteral("Хватит !"));
                                        PressWith(hall->Button9, key);
                                        QVERIFY(!hall->isVisible());
                                    }));
        // "НЕТ" closes the question; "ДА" starts the new game.
        QVERIFY(expectModal<TForm26>([] { Form1->N2->trigger(); },
                                     [&](TForm26 *confirm) {
                                         PressWith(confirm->Button2, key);
                                         QVERIFY(!confirm->isVisible());
                                     }));
        QCOMPARE(harness().newCopies, 0);
        QVERIFY(expectModal<TForm26>([] { Form1->N2->trigger(); },
                                     [&](TForm26 *confirm) {
                                         PressWith(confirm->Button1, key);
                                         confirm->Close();
                                     }));
        QCOMPARE(harness().newCopies, 1);
        // The options' "Сохранить настройки и выйти" has the focus, so the key presses it and
        // not the default "Сменить": the typed name is not taken.
        Game.PlayerName = QStringLiteral("Джек");
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [&](TForm25 *options) {
                                         QVERIFY(options->Button1->isDefault());
                                         options->Edit1->setText(QStringLiteral("Билл"));
                                         PressWith(options->Button2, key);
                                         QVERIFY(!options->isVisible());
                                     }));
        QCOMPARE(Game.PlayerName, QStringLiteral("Джек"));
    }

    // A window minimised by the window manager's button while it stands over the game comes
    // straight back: the windows under it take no input, so it must never stay hidden.
    void minimisedWindowComesBack() {
        QStringList faults;
        Form1->show();
        for (QWidget *window : AllForms()) {
            auto *form = qobject_cast<Form *>(window);
            if (!form)
                continue;
            const QString name = ClassOf(form);
            const bool opened = expectModal<Form>(
                [&] { form->ShowModal(); },
                [&](Form *shown) {
                    shown->setWindowState(shown->windowState() | Qt::WindowMinimized);
                    if (!QTest::qWaitFor([&] { return !shown->isMinimized(); }, 2000))
                        faults << name + " stays minimised";
                    else if (!shown->isVisible() || QApplication::activeModalWidget() != shown)
                        faults << name + " is not back over the game";
                    CloseModal(shown);
                });
            if (!opened)
                faults << name + " did not open";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The same for the game's messages and its file dialogs, Qt's own windows: minimised while
    // they stand over the game, they come straight back.
    void minimisedMessageAndFileDialogsComeBack() {
        Form1->show();
        Hooks().message = nullptr;
        Hooks().fileDialog = nullptr;
        const QString filter = QStringLiteral("Тритония (*.tri)");
        const std::vector<std::pair<QString, std::function<void()>>> openers = {
            {QStringLiteral("message"), [] { ShowMessage(QStringLiteral("Привет!")); }},
            {QStringLiteral("open dialog"),
             [&] { OpenFileDialog(QStringLiteral("Загрузить игру"), filter); }},
            {QStringLiteral("save dialog"),
             [&] { SaveFileDialog(QStringLiteral("Сохранить игру"), filter); }},
        };
        QStringList faults;
        for (const auto &opener : openers) {
            // Named, not a structured binding: the browser's compiler (clang 14) does not let a
            // lambda capture one.
            const QString &name = opener.first;
            const bool opened = expectModal<QDialog>(opener.second, [&](QDialog *shown) {
                shown->setWindowState(shown->windowState() | Qt::WindowMinimized);
                if (!QTest::qWaitFor([&] { return !shown->isMinimized(); }, 2000))
                    faults << name + " stays minimised";
                else if (!shown->isVisible() || QApplication::activeModalWidget() != shown)
                    faults << name + " is not back over the game";
                shown->reject();
            });
            if (!opened)
                faults << name + " did not open";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Escape closes no window of the game, whether the window itself or a control in it has the
    // focus: a window closes only by its own buttons or its close box.
    void escapeClosesNoWindow() {
        QStringList faults;
        for (QWidget *window : AllForms()) {
            auto *form = qobject_cast<Form *>(window);
            if (!form)
                continue;
            const QString name = ClassOf(form);
            const bool opened =
                expectModal<Form>([&] { form->ShowModal(); },
                                  [&](Form *shown) {
                                      QWidget *focus = shown->focusWidget();
                                      QTest::keyClick(focus ? focus : shown, Qt::Key_Escape);
                                      QTest::keyClick(shown, Qt::Key_Escape);
                                      if (!shown->isVisible())
                                          faults << name + " closed on Escape";
                                      CloseModal(shown);
                                  });
            if (!opened && !faults.contains(name + " closed on Escape"))
                faults << name + " did not open";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TRITONIA_TEST(KeyboardTest);
#include "keyboard_test.moc"
