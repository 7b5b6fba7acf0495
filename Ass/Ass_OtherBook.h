#pragma once
// What the practice book of a subject other than maths lists, from the catalogue, the
// wrong-book list and the unanalysed list (Var_Main), with no drawing: its groups ("练一练",
// "未分析", "例题", the units in book order), the problems of a group from the least
// practised up (DayRightNum; negative counts left out), its pages of 20 and the browse lists.
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

class Ass_OtherBook {
public:
    static constexpr int kPage = 20;

    enum class Kind { All, Unanalysed, Examples, Unit };
    struct Group {
        Kind kind = Kind::Unit;
        int id = 0; // -1 "练一练", 0 "未分析" and "例题", else the unit id
        QString name;
        int examNum = 0;
        bool operator==(const Group &) const = default;
    };
    // The groups; edition is the practice edition, kept when the subject is not listed.
    static QList<Group> FunGroups(int subject, int &edition);

    struct Problem {
        int id = 0;
        QString code;
        int type = 0; // 0 the wrong-book list, 1 the unanalysed list
        QString text, picture;
        int rightNum = 0;
    };
    // The problems of a group, ordered by count from 0 up, gathering order within a count.
    // "例题" lists the wrong-book problems of unit 0, as a unit group of id 0 would.
    static QList<Problem> FunProblems(const Group *group, int subject, int edition);

    // Positions shown: mode 1 all, mode 2 the page's 20.
    static int FunFirst(int n, int mode, int page) { return mode == 1 ? 0 : std::min(n, kPage * page); }
    static int FunEnd(int n, int mode, int page) { return mode == 1 ? n : std::min(n, kPage * (page + 1)); }
    static int FunLastPage(int n) { return n <= 0 ? 0 : (n - 1) / kPage; }
};
