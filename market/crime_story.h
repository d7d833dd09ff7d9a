// The night's job, told line by line: no border, no button, it closes itself when told.
#pragma once

#include "desktop/form.h"
#include "ui_crime_story.h"

#include <QTimer>

class TForm14 : public Form, public Ui::TForm14 {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    // One line of the story every 1200 ms; the fifth tells the outcome, the sixth ends it.
    QTimer *Timer1;

    void Timer1Timer();

    qint32 CrimeStep = 0;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    QStringList lines_;
    QString fineText_;
    QString escapeText_;
};

extern TForm14 *Form14;
