#include "Show/Show_WrongBook.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_WrongBook.h"
#include "Show/Show_Main.h"
#include "Show/Show_PictureFlow.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QCoreApplication>

namespace {
const QStringList kEvents = {Basic_Events::FunExit,         Basic_Events::FunShowPat,      Basic_Events::FunShowExample,
                             Basic_Events::FunShowPicture,  Basic_Events::FunShowAnalysis, Basic_Events::FunShowPractice};
} // namespace

QPointer<Show_WrongBook> Show_WrongBook::FunCreate(std::function<void()> removePrevious)
{
    auto *book = new Show_WrongBook(std::move(removePrevious));
    book->FunShow();
    return book;
}

Show_WrongBook::Show_WrongBook(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_Remove(std::move(removePrevious))
{
}

std::function<void()> Show_WrongBook::FunRemoveCallback()
{
    QPointer<Show_WrongBook> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_WrongBook::FunShow()
{
    if (fun_Remove)
        std::exchange(fun_Remove, nullptr)();
    sprite_WrongBook = new Face_WrongBook();
    int_Face_Num = Basic_Parents::FunShow(sprite_WrongBook);
    sprite_WrongBook->FunShow();
    QPointer<Show_WrongBook> self(this);
    const auto on = [this, self](const QString &event, void (Show_WrongBook::*handler)()) {
        sprite_WrongBook->listen(event, [self, handler] {
            if (self && !self->boo_Removed)
                (self.data()->*handler)();
        });
    };
    on(Basic_Events::FunExit, &Show_WrongBook::FunExit);
    on(Basic_Events::FunShowPat, &Show_WrongBook::FunShowPat);
    on(Basic_Events::FunShowExample, &Show_WrongBook::FunShowExample);
    on(Basic_Events::FunShowPicture, &Show_WrongBook::FunShowPicture);
    on(Basic_Events::FunShowAnalysis, &Show_WrongBook::FunShowAnalysis);
    on(Basic_Events::FunShowPractice, &Show_WrongBook::FunShowPractice);
}

void Show_WrongBook::FunRemove()
{
    if (boo_Removed)
        return;
    boo_Removed = true;
    if (sprite_WrongBook) {
        for (const QString &e : kEvents)
            sprite_WrongBook->unlisten(e);
        sprite_WrongBook->FunRemove();
    }
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_WrongBook = nullptr;
    deleteLater();
}

void Show_WrongBook::FunExit()
{
    Var_Main::Main_ShowSubject = Var_Main::WrongBook_Subject;
    Show_Main::FunCreate(FunRemoveCallback());
}

void Show_WrongBook::FunShowAnalysis()
{
    if (!sprite_WrongBook)
        return;
    const int count = sprite_WrongBook->int_Analysis_ExamNum;
    const QStringList codes(sprite_WrongBook->arr_Analysis_ExamVCode.mid(0, count));
    const int type = sprite_WrongBook->int_Analysis_Type;
    // Modes 0 and 1 replace the book; in modes 2 and 3 it stays under the filing flow,
    // which comes back through Var_Main::Analysis_Over.
    std::function<void()> remove = Var_Main::Analysis_Type == 0 || Var_Main::Analysis_Type == 1 ? FunRemoveCallback()
                                                                                                : std::function<void()>([] {});
    if (fun_ShowAnalysis)
        fun_ShowAnalysis(0, type, static_cast<int>(codes.size()), codes, std::move(remove));
}

void Show_WrongBook::FunShowPractice()
{
    if (!sprite_WrongBook || !fun_ShowPractice)
        return;
    const int count = sprite_WrongBook->int_Practice_ExamNum;
    const QStringList codes(sprite_WrongBook->arr_Practice_ExamVCode.mid(0, count));
    fun_ShowPractice(0, static_cast<int>(codes.size()), codes, QList<int>(codes.size(), 0), FunRemoveCallback());
}

void Show_WrongBook::FunShowExample()
{
    if (!sprite_WrongBook || !fun_ShowExample)
        return;
    Var_Example::Page_Now = 0;
    QPointer<Face_WrongBook> view = sprite_WrongBook;
    fun_ShowExample(0, [] {}, [view] {
        if (view)
            view->FunExit();
    });
}

void Show_WrongBook::FunShowPat() { FunCapture(1); }

void Show_WrongBook::FunShowPicture() { FunCapture(2); }

void Show_WrongBook::FunCapture(int patType)
{
    Var_Picture::Pat_Type = patType;
    Var_Picture::Pat_EnterType = 1; // both sources: the book is where the capture came from
    Var_Picture::Pat_Subject = Var_Main::WrongBook_Subject;
    Show_PictureFlow::FunStart(FunRemoveCallback());
}
