#include "market/recruit_search.h"

#include "core/game_state.h"
#include "core/looks.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "market/market.h"
#include "market/weapons.h"

TForm13 *Form13 = nullptr;

namespace {
const QString searchText = QStringLiteral("Поиск...Ищу...");
const QColor grey{0x80, 0x80, 0x80};
} // namespace

TForm13::TForm13(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(137, 111);
    SetBackground(this, grey);
    SetTextColour(Label1, Qt::white);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);

    Timer1 = MakeTimer(this, 250, &TForm13::Timer1Timer, false);
}

void TForm13::FormActivate() {
    Button1->setText(QStringLiteral("Отмена поиска"));
    RecruitsFound = SatSub(Game.GangLimit, Game.GangSize);
    SetTimerEnabled(Timer1, true);
    Label1->clear();
    SearchStep = 0;
}

void TForm13::Timer1Timer() {
    SearchStep = SatAdd(SearchStep, 1);
    if (SearchStep == 9)
        Label1->setText(Label1->text() + QStringLiteral("\n"));
    Label1->setText(Label1->text() + searchText.mid(SearchStep - 1, 1));
    if (SearchStep >= searchText.size()) {
        SetTimerEnabled(Timer1, false);
        Label1->setText(QStringLiteral("Найдено \n") + QString::number(RecruitsFound) +
                        QStringLiteral(" бандитов"));
        Button1->setText(RecruitsFound == 0 ? QStringLiteral("Очень жаль")
                                            : QStringLiteral("Принять в банду"));
    }
}

void TForm13::Button1Click() {
    if (Button1->text() == QStringLiteral("Принять в банду")) {
        Game.GangSize = SatAdd(Game.GangSize, RecruitsFound);
        newfriends();
    }
    Form11->Label2->setText(QString::number(Game.GangSize) + QStringLiteral(" человек"));
    Close();
}

// The search ends with its window, however it was closed.
void TForm13::FormClose() {
    SetTimerEnabled(Timer1, false);
}

// Only the sizes a job allows name anyone; the slots past the gang keep what they showed.
void TForm13::newfriends() {
    switch (Game.GangSize) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        break;
    default:
        return;
    }
    QLabel *const roster[RosterSize] = {Form11->Label3, Form11->Label4, Form11->Label5,
                                        Form11->Label6, Form11->Label7, Form11->Label8,
                                        Form11->Label9};
    for (int member = 1; member <= Game.GangSize; ++member)
        roster[member - 1]->setText(RecruitName(member));
}
