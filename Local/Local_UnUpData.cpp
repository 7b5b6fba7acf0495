#include "Local/Local_UnUpData.h"

#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kUnUp = {"imgdeal", "course", "bbid", "dyid", "dyname", "width", "path", "dcrbtxt", "verify"};
} // namespace

const Data_ExamXml::Set &Local_UnUpData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kUnUp, {});
    return set;
}

void Local_UnUpData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_UnUpFile_Address, FunElements(), Var_Main::UnUp_Exam_Data,
                            Var_Main::UnUp_Exam_Num);
}

void Local_UnUpData::FunSave()
{
    Local_ListFile::FunSave(
        Var_Main::Local_UnUpFile_Address,
        Local_ListFile::FunBytes(Var_Main::UnUp_Exam_Data, 0, Var_Main::UnUp_Exam_Num, FunElements()));
}
