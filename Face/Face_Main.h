#pragma once
// The main screen: the grade title, the settings button, the camera and gallery buttons,
// and the subject shelf, one book for every subject that has a problem (a pupil without any
// sees one maths book). The shelf scrolls horizontally in portrait, vertically in landscape.
// Built before the session's lists are in, the shelf shows the books of the subjects known to
// have problems (from the counts saved beside the lists), or none when they are not known,
// until FunFillShelf.
#include "Basic/Basic_ExitTips.h"
#include "Basic/Basic_View.h"
#include "Face/Face_Shelf.h"
#include "Var/Var_Main.h"

#include <QList>
#include <QSet>
#include <optional>

class Face_Main : public Basic_View {
    Q_OBJECT
public:
    explicit Face_Main(bool listsIn = true, std::optional<QSet<int>> withProblems = std::nullopt);
    ~Face_Main() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // the exit dialog
    // The lists are in: the shelf takes its books (again, when it had them).
    void FunFillShelf();

    Clip *sprite_Main = nullptr;
    QList<QString> arr_Book_Name;
    QList<int> arr_Book_Subject;
    Face_Shelf obj_Shelf{Var_Main::Main_ShowPlace, Var_Main::Main_ShowSubject};

    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    int int_HasShowTips = 0;
    bool boo_ListsIn = true;
    std::optional<QSet<int>> set_WithProblems; // before the lists are in
    Basic_ExitTips exit_Tips;

private:
    // The books the shelf shows now: from the lists once they are in.
    void FunChooseBooks(QList<QString> &names, QList<int> &subjects) const;
    void FunBuildShelf();
    void FunShowTips();
    void FunCloseTips();
    Clip *FunPart(const QString &name) const;
};
