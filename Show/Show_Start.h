#pragma once
// Opens a session for the signed-in pupil and grade: chooses the user folder, opens the main
// screen at once and keeps the device awake, while the six per-user files (those missing are
// created) are read and parsed on the thread pool and then taken in on the app thread.
// Whatever needs the lists (the session sync, the routes from the main screen) waits for
// them with FunWhenIn.
#include <QString>
#include <functional>

class Show_Start {
public:
    static void FunCreate(std::function<void()> removePrevious);
    // The same reading and taking in, waited for (a start without the main screen).
    static void FunGetLocalData();
    // Whether a session's files are still being read: nothing may act on the lists yet.
    static bool FunLoading();
    // Runs fn once the lists are in: at once when no read runs, else on the app thread right
    // after the read ends, in the order asked. A read that is dropped (another session opened
    // or the session left) drops what waited for it.
    static void FunWhenIn(std::function<void()> fn);
    // The session is left: a read still running is dropped and nothing of it is taken in.
    static void FunDropLoad();

private:
    static void FunStartLoad();
    static void FunLoadFiles();
    static void FunLoadBook(); // the catalogue, the usage track, the deletes
    static void FunLoadWrongBook();
    static void FunLoadOthers(); // the other three lists, then the uploads' journal
};
