#include "market/recruit_search.h"

#include "core/game_state.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "market/market.h"
#include "market/weapons.h"

TForm13 *Form13 = nullptr;

namespace {
const QColor grey{0x80, 0x80, 0x80};

// The search's words as far as the given letter: a line break is no letter of its own, it comes
// with the letter after it.
QString TypedSoFar(const QString &words, qint32 letters) {
    qsizetype end = 0;
    for (qint32 typed = 0; end < words.size() && typed < letters; ++end)
        if (words.at(end) != QLatin1Char('\n'))
            ++typed;
    return words.left(end);
}

qint32 LetterCount(const QString &words) {
    return qint32(words.size() - words.count(QLatin1Char('\n')));
}
} // namespace

TForm13::TForm13(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(137, 111);
    SetBackground(this, grey);
    SetTextColour(Label1, Colours::WindowText);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);

    Timer1 = MakeTimer(this, 250, &TForm13::Timer1Timer, false);
}

void TForm13::FormActivate() {
    Button1->setText(tr("Отмена поиска"));
    recruitsOffered_ = false;
    RecruitsFound = SatSub(Game.GangLimit, Game.GangSize);
    SetTimerEnabled(Timer1, true);
    Label1->clear();
    SearchStep = 0;
}

void TForm13::Timer1Timer() {
    SearchStep = SatAdd(SearchStep, 1);
    const QString words = tr("Поиск...\nИщу...");
    Label1->setText(TypedSoFar(words, SearchStep));
    if (SearchStep >= LetterCount(words)) {
        SetTimerEnabled(Timer1, false);
        Label1->setText(
            Signed(tr("Найдено \n%n бандитов", nullptr, CountOf(RecruitsFound)), RecruitsFound));
        recruitsOffered_ = RecruitsFound != 0;
        Button1->setText(recruitsOffered_ ? tr("Принять в банду") : tr("Очень жаль"));
    }
}

void TForm13::Button1Click() {
    if (recruitsOffered_) {
        Game.GangSize = SatAdd(Game.GangSize, RecruitsFound);
        newfriends();
    }
    Form11->ShowGangSize();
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
