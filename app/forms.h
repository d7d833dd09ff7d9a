// All windows of the game, created once at start in their fixed order and kept until the end.
#pragma once

void CreateForms();
void DestroyForms();
