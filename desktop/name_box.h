// The filter of the edit boxes that take a name (the player's, the gang's), so a name never
// holds a character a saved game cannot keep.
#pragma once

#include <QValidator>

class QLineEdit;

class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Sets the filter on an edit box that takes a name.
void AcceptOnlyCp1251(QLineEdit *edit);
