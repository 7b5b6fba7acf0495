#pragma once
// Opens a session for the signed-in pupil and grade: chooses the user folder, loads the six
// per-user files (creating those that are missing), opens the main screen and keeps the
// device awake.
#include <QString>
#include <functional>

class Show_Start {
public:
    static void FunCreate(std::function<void()> removePrevious);
    static void FunGetLocalData();

private:
    static void FunLoadFiles();
};
