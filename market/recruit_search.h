// The recruit search: a walk through the town that always finds as many as the job allows.
#pragma once

#include "desktop/form.h"
#include "ui_recruit_search.h"

#include <QTimer>

class TForm13 : public Form, public Ui::TForm13 {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

    // Types "Поиск...Ищу..." one letter per 250 ms tick, then tells what was found.
    QTimer *Timer1;

    void Timer1Timer();
    void Button1Click();

    // Writes the members' names into the market's roster.
    void newfriends();

    // How many the search found: the job's limit less the gang, negative after a worse job.
    qint32 RecruitsFound = 0;
    qint32 SearchStep = 0;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    // The search is over and found someone: the button takes them into the gang.
    bool recruitsOffered_ = false;
};

extern TForm13 *Form13;
