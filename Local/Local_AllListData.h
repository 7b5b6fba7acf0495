#pragma once
// AllListData0.xml, AllListData1.xml, ...: the wrong-book list, 50 records a file. FunGet
// reads every file into the list and its count, FunSave rewrites the files from entries 0 to
// count - 1.
//
// Each file is replaced atomically, and so is the set: when a save changes more than one
// file, each changed file is first written whole to a temporary beside it
// (AllListData<n>.xml.new, flushed to the disk), then a small journal names them
// (AllListDataJournal.xml: the new number of files and the files replaced), then the
// temporaries are renamed into place, the surplus files removed, and the journal goes. A
// FunGet that finds a journal finishes that save first (one of the earlier form, the whole
// new list in the list file format, is finished from its records); one that finds
// temporaries but no journal drops them. So a crash at any moment leaves the old list or the
// new one, whole, and no record twice; the numbered files keep their format.
#include "Data/Data_ExamXml.h"

#include <QString>
#include <exception>
#include <functional>

class Local_AllListData {
public:
    static const Data_ExamXml::Set &FunElements(); // the elements of its file
    static void FunGet();
    static void FunSave();
    // The same save made later by the one writer of the list files, from the list as it is
    // now; done runs on the app thread afterwards with the error the save raised, if any.
    // Saves of every list are written in the order they were asked for (see
    // Local_ListFile::FunSaveLater); FunSave waits for those asked before it.
    static void FunSaveLater(std::function<void(std::exception_ptr)> done);
    // Waits for the saves of every list still running (a read of the files waits for them itself).
    static void FunWaitSaves();
    // The list has files (or a save to finish): the session start reads it rather than
    // starting empty.
    static bool FunExists();
    static QString FunJournalFile();
    // A save of the list whose files start with prefix was cut short: its journal, or
    // temporaries it left, are on the disk, and FunGet finishes or drops them. Looks only at
    // the disk, so it may run off the app thread.
    static bool FunCutShort(const QString &prefix);
    static QString FunFile(int n);
    // The same for the list whose files start with prefix.
    static QString FunFileOf(const QString &prefix, int n);
    static QString FunJournalOf(const QString &prefix);
    static constexpr int int_File_Size = 50;
    static constexpr int int_Max_Files = 10000;
};
