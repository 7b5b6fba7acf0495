#pragma once
// Copies a record field by field; the copy is independent of its source.
#include "Data/Data_Exam.h"

class Data_AssExam {
public:
    static Data_Exam FunAss(const Data_Exam &exam) { return exam; }
};
