#include "Local/Local_UnUpData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kUnUp = {"imgdeal", "course", "bbid", "dyid", "dyname", "width", "path", "dcrbtxt", "verify"};
} // namespace

void Local_UnUpData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_UnUpFile_Address, kUnUp, {}, Var_Main::UnUp_Exam_Data,
                            Var_Main::UnUp_Exam_Num);
}

void Local_UnUpData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_UnUpFile_Address,
                            Local_ListFile::FunText(Var_Main::UnUp_Exam_Data, 0, Var_Main::UnUp_Exam_Num, kUnUp));
}
