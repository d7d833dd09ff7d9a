#include "core/cp1251.h"

#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToCp1251(const QString &text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString FromCp1251(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

bool FitsCp1251(const QString &text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    // Line breaks and other control characters would break the line-per-value save file.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return !encoder.hasError();
}

QValidator::State Cp1251Validator::validate(QString &input, int &) const {
    return FitsCp1251(input) ? Acceptable : Invalid;
}

void Cp1251Validator::fixup(QString &input) const {
    QString kept;
    for (QChar c : input)
        if (FitsCp1251(QString(c)))
            kept += c;
    input = kept;
}

void AcceptOnlyCp1251(QLineEdit *edit) { edit->setValidator(new Cp1251Validator(edit)); }
