#pragma once
// AllListData0.xml, AllListData1.xml, ...: the wrong-book list, 50 records a file. FunGet
// reads every file into the list and its count, FunSave rewrites the files from entries 0 to
// count - 1.
#include "Data/Data_ExamXml.h"

class Local_AllListData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
    static constexpr int int_File_Size = 50;
    static constexpr int int_Max_Files = 10000;
};
