/*
 * Keeps text that does not fit CP1251 out of a line edit, through a validator the edit owns.
 */
#include "desktop/name_box.h"

#include "core/cp1251.h"

#include <QLineEdit>

QValidator::State Cp1251Validator::validate(QString &input, int &) const {
    // Invalid makes the edit refuse the whole change.
    return FitsCp1251(input) ? Acceptable : Invalid;
}

void Cp1251Validator::fixup(QString &input) const {
    QString kept;
    for (QChar c : input)
        if (FitsCp1251(QString(c)))
            kept += c;
    input = kept;
}

void AcceptOnlyCp1251(QLineEdit *edit) {
    edit->setValidator(new Cp1251Validator(edit));
}
