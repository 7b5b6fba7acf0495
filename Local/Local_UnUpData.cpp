/*
 * Connects the queue in Var_Main to the shared list file code, which does the parsing, ordering
 * and writing. One element set serves loading and saving, so an element added to the names is both
 * written and read from then on.
 */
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
    Local_ListFile::FunSaveNow([] {
        Local_ListFile::FunSaveRecords(Var_Main::Local_UnUpFile_Address, Var_Main::UnUp_Exam_Data, 0,
                                       Var_Main::UnUp_Exam_Num, FunElements());
    });
}

void Local_UnUpData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    // The captured copies fix the queue as it is when asked; FunSave instead reads the globals
    // while it runs.
    Local_ListFile::FunSaveLater(
        [path = Var_Main::Local_UnUpFile_Address, list = Var_Main::UnUp_Exam_Data, count = Var_Main::UnUp_Exam_Num] {
            Local_ListFile::FunSaveRecords(path, list, 0, count, FunElements());
        },
        std::move(done));
}
