#pragma once
// The portrait group panel of a book screen (the own wrong-question book and a visited one)
// sliding open down to y, or shut up to y and then hidden. `state` is 2 while it slides,
// then 0 open or 1 shut; it belongs to the view, whose going ends the slide untouched.
#include "Basic/Basic_View.h"

namespace Face_BookPanel {
void FunSlide(Basic_View *view, Clip *panel, double y, bool open, int &state, double seconds);
}
