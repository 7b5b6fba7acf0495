#pragma once
// AllListData0.xml, AllListData1.xml, ...: the wrong-book list, 50 records a file. FunGet
// reads every file into the list and its count, FunSave rewrites the files from entries 0 to
// count - 1.
//
// Each file is replaced atomically, and so is the set: when a save changes more than one
// file, the whole new list is first written as one journal file (AllListDataJournal.xml, in
// the list file format), then the numbered files, and then the journal goes. A FunGet that
// finds a journal finishes that save from it first. So a crash at any moment leaves the old
// list or the new one, whole, and no record twice; the numbered files keep their format.
#include "Data/Data_ExamXml.h"

#include <QString>
#include <exception>
#include <functional>

class Local_AllListData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
    // The same save made on the thread pool from the list as it is now; done runs on the app
    // thread afterwards with the error the save raised, if any. Saves are written in the
    // order they were asked for: one that a later save overtook writes nothing.
    static void FunSaveLater(std::function<void(std::exception_ptr)> done);
    // Waits for the saves still running (a read of the files waits for them itself).
    static void FunWaitSaves();
    // The list has files (or a save to finish): the session start reads it rather than
    // starting empty.
    static bool FunExists();
    static QString FunJournalFile();
    static QString FunFile(int n);
    static constexpr int int_File_Size = 50;
    static constexpr int int_Max_Files = 10000;
};
