#pragma once
// State of the capture flow that the screens starting it set.
class Var_Picture {
public:
    static inline int Pat_Type = 0;      // 1 camera, 2 photo library
    static inline int Pat_Subject = 0;   // 0 chosen later
    static inline int Pat_EnterType = 0; // 0 main screen, 1 wrong book, 2 practice book
};
