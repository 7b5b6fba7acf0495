/*
 * Registers every route entry as it is constructed and picks the target where the next screen
 * depends on shared state in Var_Main or Var_Picture.
 */
#include "Show/Show_Routes.h"

#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QtGlobal>

// The list keeps bare addresses, which hold because entries cannot be copied; the name is kept as
// a pointer too, so it must outlive the entry.
Show_RouteEntry::Show_RouteEntry(const char *name) : str_Name(name) { Show_Routes::FunList().append(this); }

void Show_RouteEntry::FunMissing() const
{
    qWarning("Show_Routes: no screen behind the route %s (App_Morvel fills every route)", str_Name);
}

QList<Show_RouteEntry *> &Show_Routes::FunList()
{
    // Filled as the entries are made, before main: a function's own list is there by then.
    static QList<Show_RouteEntry *> list;
    return list;
}

const QList<Show_RouteEntry *> &Show_Routes::FunEntries() { return FunList(); }

void Show_Routes::FunPracticeBook(Remove removePrevious, std::function<void()> failed)
{
    if (Var_Main::PracticeBook_Subject == 2)
        PracticeMathBook(std::move(removePrevious), std::move(failed));
    else
        PracticeOtherBook(std::move(removePrevious)); // opens at once: never gives up
}

void Show_Routes::FunPictureBack(Remove removePrevious)
{
    // Any value other than 1 or 2 leads to the main screen.
    if (Var_Picture::Pat_EnterType == 1)
        WrongBook(std::move(removePrevious));
    else if (Var_Picture::Pat_EnterType == 2)
        FunPracticeBook(std::move(removePrevious));
    else
        Main(std::move(removePrevious));
}

void Show_Routes::FunPictureEnd(Remove removePrevious)
{
    // Both values are set before the route opens, as WrongBook is handed only the removal
    // callback.
    Var_Main::WrongBook_ShowType = 0;
    Var_Main::WrongBook_Subject = Var_Picture::Pat_Subject;
    WrongBook(std::move(removePrevious));
}
