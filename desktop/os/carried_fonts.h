// The free fonts a program carries inside (":/fonts/<family>/", cmake/carried-fonts.cmake), for
// the systems that may lack them: Windows and the browser.
#pragma once

#include <QString>

// Registers the carried files of one free family (regular and bold) the first time it is
// wanted, and answers the family name the system gives them.
QString CarriedFamily(const QString &name);
