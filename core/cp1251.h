// Windows-1251, the code page of saved games: conversions, and a filter for name boxes
// so a name never holds a character a saved game cannot keep.
#pragma once

#include <QByteArray>
#include <QString>
#include <QValidator>

QByteArray ToCp1251(const QString &text);
QString FromCp1251(const QByteArray &bytes);
bool FitsCp1251(const QString &text);

class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

// Sets the filter on an edit box that takes a name.
class QLineEdit;
void AcceptOnlyCp1251(QLineEdit *edit);
