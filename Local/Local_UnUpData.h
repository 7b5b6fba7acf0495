#pragma once
// UnUpData.xml: the problem upload queue. FunGet reads the whole file into the list and its
// count, FunSave rewrites the file whole from entries 0 to count - 1.

class Local_UnUpData {
public:
    static void FunGet();
    static void FunSave();
};
