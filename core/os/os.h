// What only one operating system needs in the engine, behind one set of functions; the build
// takes the file of core/os/<system>/. Everything else in the engine is the same on every system.
#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251 both ways. `lossless` tells whether every character had its byte.
QByteArray EncodeCp1251(const QString &text, bool *lossless);
QString DecodeCp1251(const QByteArray &bytes);
