// Windows-1251, the code page of saved games. Qt Core alone: the save decoder's fuzz target
// builds on it without the windows.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray ToCp1251(const QString &text);
QString FromCp1251(const QByteArray &bytes);
// Whether a saved game can keep the text as it is: every character in the code page and no
// control character that would break the line-per-value file.
bool FitsCp1251(const QString &text);
