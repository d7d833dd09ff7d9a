// All windows of the game, created once at start in their fixed order and kept until the end.
#pragma once

#include <QList>

class QWidget;

void CreateForms();
void DestroyForms();

// While the name dialog waits for the player at the start, the other windows are readied one by
// one: polished, and their texts drawn once off screen, so that the fonts they use are open and
// their glyphs rendered when the player first opens them. Nothing shown changes.
void ReadyFormsWhileNaming();

// The 26 windows in the order they are made, TForm1 first; empty places once destroyed.
QList<QWidget *> AllForms();
