// The yardstick: the least a Qt Widgets program does to show a main window with a modal
// dialog over it, and to keep a precise timer ticking.
//   bench_minimal startup   paints both windows and ends
//   bench_minimal idle N    ticks a 1500 ms precise timer for N seconds
#include "bench/measure.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;

    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Тритония"), &window));
    window.resize(508, 392);
    window.show();

    if (idle) {
        QTimer clock;
        clock.setTimerType(Qt::PreciseTimer);
        clock.setInterval(1500);
        bench::ClockWatch watch(&clock, argc > 2 ? std::atoi(argv[2]) : 60);
        QTimer::singleShot(0, [&] {
            watch.start();
            clock.start();
        });
        return app.exec();
    }

    QDialog dialog(&window);
    dialog.resize(324, 66);
    new QLineEdit(&dialog);
    (new QPushButton(QStringLiteral("ОК"), &dialog))->move(240, 30);
    bench::PaintWatch watch({&window, &dialog});
    QTimer::singleShot(0, [&] { dialog.exec(); });
    return app.exec();
}
