// The moneylender: loans by social standing, deposits, and the budget fields kept up to date.
#pragma once

#include "desktop/form.h"
#include "ui_moneylender.h"

#include <QTimer>
#include <QtGlobal>

// The largest loan for a social status 1..5; 0 for a status the moneylender does not serve.
qint32 LoanLimitFor(qint32 statusId);

// What the amount dialog is asked to do.
enum class Operation;

class TForm6 : public Form, public Ui::TForm6 {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    // Twice a second, all game long: the buttons and every budget field.
    QTimer *Timer1;

    // The largest loan granted, set from the status at each visit.
    qint32 LoanLimit = 0;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();

protected:
    void FormActivate() override;

private:
    // One loan at a time; a beggar gets nothing at all.
    void ApplyButtonRule();
    // Opens the amount dialog for one operation with the sum it proposes.
    void AskAmount(Operation operation, qint32 proposed);
};

extern TForm6 *Form6;
