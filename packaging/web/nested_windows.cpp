// A check of Qt for the browser as the game uses it, run in headless Chromium by
// tests/web/browser_test.py: a modal window that opens message boxes inside itself, one from a
// real click and one from a timer, while a clock in the main window keeps ticking; then, with the
// clock stopped, what a closing dialog leaves behind. Qt 6.4 as it ships waits forever in the
// second level; packaging/web/qt-nested-modal-loops.patch mends it.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {
void Say(const QString &text) {
    std::printf("nested: %s\n", qPrintable(text));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("clock"));
    window.setGeometry(10, 10, 200, 80);
    QLabel clock(&window);
    clock.setGeometry(10, 10, 180, 30);
    window.show();

    int ticks = 0;
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &clock, [&] {
        ++ticks;
        clock.setText(QString::number(ticks));
    });
    tick.start();

    QTimer::singleShot(200, &window, [&] {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("dialog"));
        dialog.setGeometry(300, 150, 240, 120);
        QPushButton open(QStringLiteral("Open"), &dialog);
        open.setGeometry(40, 40, 160, 40);
        QStringList order;
        QObject::connect(&open, &QPushButton::clicked, &dialog, [&] {
            // Opened by the click, closed by its own timer: the clock must tick meanwhile.
            const int before = ticks;
            QMessageBox clicked(QMessageBox::Information, QStringLiteral("box"),
                                QStringLiteral("opened by a click"));
            QTimer::singleShot(1000, &clicked, &QMessageBox::accept);
            clicked.exec();
            order << QStringLiteral("click box closed after %1 ticks").arg(ticks - before);
            Say(order.last());
            // Opened by a timer inside the dialog, then the dialog closes.
            QTimer::singleShot(0, &dialog, [&] {
                QMessageBox timed(QMessageBox::Information, QStringLiteral("box"),
                                  QStringLiteral("opened by a timer"));
                QTimer::singleShot(300, &timed, &QMessageBox::accept);
                timed.exec();
                order << QStringLiteral("timer box closed");
                Say(order.last());
                dialog.accept();
            });
        });
        QTimer::singleShot(300, &dialog, [&] {
            const QPoint centre = open.mapToGlobal(open.rect().center());
            Say(QStringLiteral("click at %1 %2").arg(centre.x()).arg(centre.y()));
        });
        dialog.exec();
        order << QStringLiteral("dialog closed");
        Say(QStringLiteral("done: %1").arg(order.join(QStringLiteral("; "))));

        // Then with no clock running and no input coming: a dialog opened by a timer closes by
        // its own, and leaves a posted call and a zero timer behind. Both run at once, with
        // nothing else to wake the program.
        tick.stop();
        QTimer::singleShot(100, &window, [&window] {
            QDialog still;
            still.setWindowTitle(QStringLiteral("still"));
            still.setGeometry(300, 150, 200, 80);
            QTimer::singleShot(300, &still, &QDialog::accept);
            still.exec();
            QElapsedTimer left;
            left.start();
            QMetaObject::invokeMethod(
                &window,
                [left] { Say(QStringLiteral("posted call ran after %1 ms").arg(left.elapsed())); },
                Qt::QueuedConnection);
            QTimer::singleShot(0, &window, [left] {
                Say(QStringLiteral("zero timer ran after %1 ms").arg(left.elapsed()));
            });
        });
    });
    return app.exec();
}
