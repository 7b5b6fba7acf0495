#pragma once
// The one home of the subject colours: six colour entries, chosen by ((subject id - 1)
// mod 6) + 1, each with its button colour and its lighter back colour. The values live in
// the palette (assets/clips/palette.xml: "@subject1" .. "@subject6", "@subjectBack1" ..).
#include <QColor>

class Ass_SubjectColor {
public:
    static int FunEntry(int subjectId);        // 1 to 6, whatever the id
    static QColor FunColor(int subjectId);     // names, buttons
    static QColor FunBackColor(int subjectId); // the book's back
};
