// The game itself, started as the player starts it, for the benchmark.
//   bench_game startup   creates every window, paints the main window and the name dialog, ends
//   bench_game idle N    plays a new game at speed 4x for N seconds with every timer running
#include "app/forms.h"
#include "app/main_window.h"
#include "bench/measure.h"
#include "core/form.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/name_dialog.h"
#include "core/platform.h"

#include <QMouseEvent>
#include <cstring>

namespace {
int WindowsCreated() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(widget) || widget == Form1)
            ++count;
    return count;
}

void Click(QWidget *label) {
    const QPointF centre(label->width() / 2, label->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
}
} // namespace

int main(int argc, char *argv[]) {
    // The same start as the game's own main().
    ShareOneMemoryArena();
    std::jthread fonts = StartReadingFonts();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tritonia"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    SetGameLanguage(ChooseLanguage(QString()));
    fonts.join();
    CreateForms();
    Form1->show();
    QTimer::singleShot(0, Form1, &TForm1::FormActivate);

    if (!(argc > 1 && std::strcmp(argv[1], "idle") == 0)) {
        bench::PaintWatch watch({Form1, Form22},
                                QStringLiteral("windows=%1").arg(WindowsCreated()));
        return app.exec();
    }

    // A minute of play with nobody at the keyboard: the street events' messages are only
    // counted, and the character is kept in good cheer so the clock runs the whole minute.
    Hooks().message = [](const QString &) {};
    bench::ClockWatch watch(Form1->Timer1, argc > 2 ? std::atoi(argv[2]) : 60);
    QObject::connect(Form1->Timer1, &QTimer::timeout, [] { Game.Mood = 30; });
    QTimer::singleShot(0, [&] {
        // Runs inside the name dialog: type a name, press "ОК", then pick the speed 4x.
        Form22->Edit1->setText(QStringLiteral("Бенч"));
        Form22->Button3->click();
        watch.start();
        Click(Form1->Label33);
        if (!Form1->Timer1->isActive() || Form1->Timer1->interval() != 1500) {
            std::fprintf(stderr, "the day clock did not start at 4x\n");
            _exit(1);
        }
    });
    return app.exec();
}
