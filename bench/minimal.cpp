// The yardstick: the least a Qt Widgets program does to show a main window with a modal
// dialog over it, and to keep a precise timer ticking.
//   bench_minimal startup   paints both windows and ends
//   bench_minimal idle N    ticks a 1500 ms precise timer for N seconds
//   bench_minimal respond   times Qt's own open and save dialogs, as the game opens them
#include "bench/answer.h"
#include "bench/measure.h"

#include <QFileDialog>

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

    if (argc > 1 && std::strcmp(argv[1], "respond") == 0) {
        // The game's file dialogs: Qt's own, over the active window, in the current folder.
        auto dialog = [](bool saving) {
            QWidget *parent = QApplication::activeModalWidget();
            QFileDialog box(parent ? parent : QApplication::activeWindow(), QStringLiteral("Игра"),
                            QString(), QStringLiteral("Файлы игры (*.tri)"));
            if (saving) {
                box.setAcceptMode(QFileDialog::AcceptSave);
                box.setOption(QFileDialog::DontConfirmOverwrite);
            } else {
                box.setOption(QFileDialog::DontUseNativeDialog);
                box.setAcceptMode(QFileDialog::AcceptOpen);
                box.setFileMode(QFileDialog::AnyFile);
            }
            box.exec();
        };
        QList<bench::Answer> answers{
            {QStringLiteral("save dialog"), {}, {}, [&] { dialog(true); }, {}, true},
            {QStringLiteral("load dialog"), {}, {}, [&] { dialog(false); }, {}, true},
        };
        if (argc > 2 && std::atoi(argv[2]) % 2)
            std::swap(answers[0], answers[1]);
        bench::AnswerTimer timer;
        timer.closeAll = [] {
            bench::CloseModalDialogs(
                [](QWidget *modal) { static_cast<QDialog *>(modal)->done(QDialog::Rejected); });
        };
        QTimer::singleShot(0, [&] { timer.run(answers, 4, [] { _exit(0); }); });
        return app.exec();
    }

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
