// All windows of the game, created once at start in their fixed order and kept until the end.
#pragma once

#include <QList>

class QWidget;

void CreateForms();
void DestroyForms();

// The 26 windows in the order they are made, TForm1 first; empty places once destroyed.
QList<QWidget *> AllForms();
