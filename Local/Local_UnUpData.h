#pragma once
// UnUpData.xml: the problem upload queue. FunGet reads the whole file into the list and its
// count, FunSave rewrites the file whole from entries 0 to count - 1.
#include "Data/Data_ExamXml.h"

#include <exception>
#include <functional>

class Local_UnUpData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
    // The same save made later by the one writer of the list files, from the list as it is
    // now (see Local_ListFile::FunSaveLater).
    static void FunSaveLater(std::function<void(std::exception_ptr)> done = {});
};
