#pragma once
// Opens a session for the signed-in pupil and grade: chooses the user folder, reads the
// catalogue, opens the main screen at once (its shelf from the counts saved beside the lists)
// and keeps the device awake, while the problem lists (those missing are created) are read
// and parsed on the thread pool and then taken in on the app thread. Whatever needs the lists
// (the session sync, the routes from the main screen) waits for them with FunWhenIn.
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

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
    // While the lists are read: the subjects with a problem, as the counts saved beside the
    // lists tell, when those still describe the files (nothing otherwise).
    static std::optional<QSet<int>> FunShelfSubjects();

private:
    static void FunStartLoad();
    static void FunLoadFiles();
    static void FunLoadBook(); // the catalogue, the usage track, the deletes
    static void FunLoadLists();
    static void FunLoadWrongBook();
    static void FunLoadOthers(); // the other three lists, then the uploads' journal
};
