// The wrong-question book's delete of the ticked problems: the confirmation, the device part
// at once, then one server delete per problem the server has.
#include "Face/Face_WrongBook.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Net/Net_DeleteExam.h"
#include "Var/Var_Basic.h"

void Face_WrongBook::FunShowDeleteTips()
{
    FunRemoveDeleteTips();
    auto *tips = new Basic_Tips();
    sprite_DeleteTips = tips;
    int_DeleteTipsFace_Num = Basic_Parents::FunShow(tips);
    tips->FunShow(QStringLiteral("确定删除所选题目？"), {QStringLiteral("取 消"), QStringLiteral("确 定")});
    QPointer<Face_WrongBook> self(this);
    tips->listen(Basic_Events::FunBtn, [self] {
        if (!self || !self->sprite_DeleteTips)
            return;
        const int chosen = self->sprite_DeleteTips->int_Choose_Btn;
        self->FunRemoveDeleteTips();
        if (chosen == 1)
            self->FunAssDeleteExamData();
    });
    tips->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveDeleteTips();
    });
}

void Face_WrongBook::FunRemoveDeleteTips()
{
    if (!sprite_DeleteTips && int_DeleteTipsFace_Num < 0)
        return;
    if (sprite_DeleteTips) {
        sprite_DeleteTips->unlisten(Basic_Events::FunBtn);
        sprite_DeleteTips->unlisten(Basic_Events::FunExit);
        sprite_DeleteTips->FunRemove();
    }
    Basic_Parents::FunRemove(int_DeleteTipsFace_Num);
    int_DeleteTipsFace_Num = -1;
    sprite_DeleteTips = nullptr;
    if (!boo_Removed) {
        QPointer<Face_WrongBook> self(this);
        Var_Basic::Android_FaceBack = [self] {
            if (self)
                self->FunExit();
        };
    }
}

int Face_WrongBook::FunJugeDelete(const QString &code) const { return arr_DeleteExam_VCode.indexOf(code); }

void Face_WrongBook::FunAssDeleteExamData()
{
    int_DeleteType = FunUnanalysedShown() ? 0 : 1;
    const QList<QString> &selection = int_DeleteType == 0 ? arr_Analysis_ExamVCode : arr_Practice_ExamVCode;
    arr_DeleteExam_VCode = selection;
    int_DeleteExam_Num = static_cast<int>(arr_DeleteExam_VCode.size());
    arr_DeleteExam_Id = Net_DeleteExam::FunDeleteOnDevice(int_DeleteType == 1, QStringList(arr_DeleteExam_VCode));
    FunRebuildAfterChange();
    for (int i = 0; i < int_DeleteExam_Num; ++i)
        if (arr_DeleteExam_Id.value(i) != 0)
            Net_DeleteExam::FunStart(arr_DeleteExam_Id.at(i));
}

void Face_WrongBook::FunRebuildAfterChange()
{
    FunRemoveExamList();
    FunRemoveScreeningList();
    FunAssScreeningData();
    FunEmptyShowData();
    FunShowScreeningList();
    FunShowExamList(0);
}
