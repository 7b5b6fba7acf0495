#pragma once
// UnUpAnalysisData.xml: the analysis upload queue. FunGet reads the whole file into the list
// and its count, FunSave rewrites the file whole from entries 0 to count - 1.

class Local_UnUpAnalysisData {
public:
    static void FunGet();
    static void FunSave();
};
