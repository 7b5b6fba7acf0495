// The wrong-question book's delete of the ticked problems: the confirmation, the device part
// at once, then one server delete per problem the server has.
#include "Face/Face_WrongBook.h"

#include "Net/Net_DeleteExam.h"

void Face_WrongBook::FunShowDeleteTips()
{
    slot_DeleteTips.FunOpenTips(QStringLiteral("确定删除所选题目？"),
                                {QStringLiteral("取 消"), QStringLiteral("确 定")}, [this](int chosen) {
                                    FunRemoveDeleteTips();
                                    if (chosen == 1)
                                        FunAssDeleteExamData();
                                });
}

// The back key goes back to the book as the question closes.
void Face_WrongBook::FunRemoveDeleteTips() { slot_DeleteTips.FunClose(); }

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
