#pragma once
// UnUpAnalysisData.xml: the analysis upload queue. FunGet reads the whole file into the list
// and its count, FunSave rewrites the file whole from entries 0 to count - 1.
#include "Data/Data_ExamXml.h"

class Local_UnUpAnalysisData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
};
