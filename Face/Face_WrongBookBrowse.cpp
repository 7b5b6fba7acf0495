// The wrong-question book's browse hooks: the browse view laid over the book, and the
// filing modes it leads into.
#include "Face/Face_WrongBook.h"

void Face_WrongBook::FunShowBrowseExam(const QList<int> &kinds, int start, const QStringList &codes)
{
    arr_BrowseExam_Type = kinds;
    arr_BrowseExam_VCode = codes;
    int_BrowseExam_Now = start;
}

void Face_WrongBook::FunRemoveBrowseExam() {}

void Face_WrongBook::FunAnalysisOver() { FunShowBrowseExam(arr_BrowseExam_Type, int_BrowseExam_Now, arr_BrowseExam_VCode); }
