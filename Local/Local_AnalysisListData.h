#pragma once
// AnalysisListData.xml: the unanalysed list. FunGet reads the whole file into the list and
// its count, FunSave rewrites the file whole from entries 0 to count - 1.

class Local_AnalysisListData {
public:
    static void FunGet();
    static void FunSave();
};
