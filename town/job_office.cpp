/*
 * Hands out the five jobs. Each job button passes its number to one routine, which checks the
 * player against that job's rung, writes the new job into the shared Game state and then calls the
 * hub. The form itself keeps only the refusal text. The StatusId written here decides which item
 * the shop will sell, and the ItemLevel bought there is what a higher job tests, so the two forms
 * feed each other.
 */
#include "town/job_office.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "desktop/platform.h"

TForm2 *Form2 = nullptr;

namespace {
// The congratulations are the office's own words, said in the player's language.
const JobRung ladder[5] = {
    {0, 0, 2,
     QT_TRANSLATE_NOOP("TForm2", "          Поздравляем! Теперь вы грузчик!\nБудете помогать "
                                 "капитанам разгружать судна!")},
    {1, 4, 3,
     QT_TRANSLATE_NOOP("TForm2", "Вы решили заняться рыбным промыслом!\n             Я одобряю "
                                 "ваш выбор!")},
    {2, 7, 5, QT_TRANSLATE_NOOP("TForm2", "Вы устроились работать в Бордель вышибалой!")},
    {3, 16, 10,
     QT_TRANSLATE_NOOP("TForm2", "Передавать указы мэра подчинённым - это не корову доить!")},
    {4, 24, 15,
     QT_TRANSLATE_NOOP("TForm2", "Вы стали купцом и теперь нанимаете судна для перевозки товаров")},
};

// Every job lifts the spirits by the same amount.
constexpr qint32 moodRise = 2;
} // namespace

// The array starts at 0, so job 1 is ladder[0] and job 5 is ladder[4]. The number is not tested
// here; callers must keep it within 1..5.
const JobRung &JobLadder(int job) {
    return ladder[job - 1];
}

TForm2::TForm2(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(214, 322);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
}

// Fetched on activation, so the text follows the translation installed at that moment; before the
// first activation refusal_ is empty.
void TForm2::FormActivate() {
    refusal_ = tr("Вы не подходите по требованиям!");
}

void TForm2::Button1Click() {
    TakeJob(1);
}
void TForm2::Button2Click() {
    TakeJob(2);
}
void TForm2::Button3Click() {
    TakeJob(3);
}
void TForm2::Button4Click() {
    TakeJob(4);
}
void TForm2::Button5Click() {
    TakeJob(5);
}
void TForm2::Button6Click() {
    Close();
}

// Job 3 needs item 2 and rating 7: with ItemLevel 2 a rating of 6 is refused, while 7 passes and
// becomes 12. A qualified player who took the job before gets no change and no message.
void TForm2::TakeJob(int job) {
    const JobRung &rung = JobLadder(job);
    // The requirements come first: a job taken before still refuses a player who no longer
    // qualifies. The porter asks for nothing.
    if (job > 1 && (Game.ItemLevel < rung.itemNeeded || Game.Rating < rung.ratingNeeded)) {
        ShowMessage(refusal_);
    } else if (!Game.JobTaken[job - 1]) {
        Game.JobId = job;
        Game.Salary = SalaryForJob(job);
        Game.Rating = SatAdd(Game.Rating, rung.ratingRise);
        Game.Mood = SatAdd(Game.Mood, moodRise);
        Game.StatusId = job;
        Hub().ShowJob();
        Hub().ShowRating();
        Hub().Nastroi();
        // Keeps the rises in rating and mood from being earned again by another click on the same
        // job.
        Game.JobTaken[job - 1] = true;
        // The rung holds only the marked Russian text; the translation is looked up here, under
        // the context TForm2.
        ShowMessage(tr(rung.congratulation));
    }
    Close();
}
