#pragma once
// The black-and-white filter of the crop view: each grey level a straight function of the
// pixel's channel sum, a = 0.2 + 0.6 s and o = 63.5 - 698.5 (0.12 s - 0.02), for the knob's
// place s from 0 (flat, nothing reaches white) to 1 (steep, light paper turns white).
#include "Platform/Bitmap.h"

class Ass_Contrast {
public:
    static constexpr double num_ContrastChange_Width = 200; // the knob's travel in design units
    static double FunSlope(double s) { return 0.2 + 0.6 * s; }
    static double FunOffset(double s) { return 63.5 - 698.5 * (0.12 * s - 0.02); }
    // Rows R, G, B: [a, a, a, 0, o]; row A keeps the alpha.
    static Platform::ColorMatrix FunMatrix(double s)
    {
        const double a = FunSlope(s), o = FunOffset(s);
        Platform::ColorMatrix m;
        m.m = {a, a, a, 0, o, a, a, a, 0, o, a, a, a, 0, o, 0, 0, 0, 1, 0};
        return m;
    }
};
