#pragma once
// The four problem list files of the user folder. Each FunGet reads the whole file into its
// list and count, each FunSave rewrites the file whole from entries 0 to count - 1.

class Local_UnUpData { // UnUpData.xml: the problem upload queue
public:
    static void FunGet();
    static void FunSave();
};

class Local_AnalysisListData { // AnalysisListData.xml: the unanalysed list
public:
    static void FunGet();
    static void FunSave();
};

class Local_UnUpAnalysisData { // UnUpAnalysisData.xml: the analysis upload queue
public:
    static void FunGet();
    static void FunSave();
};

class Local_AllListData { // AllListData0.xml, AllListData1.xml, ...: the wrong-book list, 50 a file
public:
    static void FunGet();
    static void FunSave();
    static constexpr int int_File_Size = 50;
    static constexpr int int_Max_Files = 10000;
};
