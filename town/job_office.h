// The job office: five jobs on a ladder, each needing an item from the shop and some rating.
#pragma once

#include "desktop/form.h"
#include "ui_job_office.h"

#include <QString>
#include <QtGlobal>

// One rung of the ladder. Job k sets JobId and StatusId to k and Salary to SalaryForJob(k).
struct JobRung {
    qint32 itemNeeded;   // ItemLevel at least (job 1 tests nothing)
    qint32 ratingNeeded; // Rating at least
    qint32 ratingRise;
    const char *congratulation; // in Russian; the office says it translated
};

// The rung of job 1..5.
const JobRung &JobLadder(int job);

class TForm2 : public Form, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

protected:
    void FormActivate() override;

private:
    // Tests the requirements, takes the job if it was never taken this run, and closes.
    void TakeJob(int job);

    QString refusal_;
};

extern TForm2 *Form2;
