#pragma once
// Everything before the first screen: the global start state, the stage, the screen and its
// design units, the screen stack, the busy overlay and the device hooks (back key, resize,
// activation, orientation filter).
#include <functional>

class Face_Start {
public:
    Face_Start(int appType, int netId, std::function<void()> ready);
    // Takes its activation hooks off the stage, which may outlive it.
    ~Face_Start();
    Face_Start(const Face_Start &) = delete;
    Face_Start &operator=(const Face_Start &) = delete;
    // Turns the device: 0 upright, 1 rotated right; other values do nothing.
    static void FunSetDirection(int direction);
    // The orientation filter: may the device turn to this orientation (0 upright, 1 right,
    // 2 upside down, 3 left)?
    static bool FunOrientationAllowed(int orientation);
    void FunDeactivate();
    void FunActivate();

    double num_Last_Volume = 1;
    bool boo_Sound_Muted = false;

private:
    void init();
    void FunShowStage();
    void FunShowParents();
    void FunShowLoading();
    void FunRegisterKey();
    std::function<void()> fun_ShowStart;
};
