#pragma once
// AnalysisListData.xml: the unanalysed list. FunGet reads the whole file into the list and
// its count, FunSave rewrites the file whole from entries 0 to count - 1.
#include "Data/Data_ExamXml.h"

class Local_AnalysisListData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
};
