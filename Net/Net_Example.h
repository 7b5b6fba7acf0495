#pragma once
// One page of a visit (user.PRS_XML, "next" = Var_Example::Page_Now): another pupil's
// grade, picture and sound bases, subjects, books with their unit trees, latest ids and two
// problem lists. The reply is read whole into new data first; only when all of it was read,
// and the asking screen still wants it (FunStart's wanted), is it committed into Var_Example
// at once: the pupil data replaced, Page_Now raised by 1, the home shelf's position reset and
// the picture preload started; then the success callback runs. A refusal, an unreadable
// reply or one that breaks midway is a failure and leaves Var_Example exactly as it was; a
// page no longer wanted ends in neither callback and commits nothing.
//
// The preload fetches the pupil's problem pictures into the visit's own picture cache
// (keyed by the picture base), unanalysed first, one at a time, skipping pictures already
// there; it runs on after the visit and reads the lists Var_Example holds at each step.
#include "Data/Data_Exam.h"
#include "Net/Net_Command.h"

#include <QList>
#include <functional>
#include <memory>

class Net_Example : public Net_Command {
public:
    static std::shared_ptr<Net_Example> FunStart(std::function<void()> onSuccess, std::function<void()> onFailure,
                                                 std::function<bool()> wanted = {});

    QString str_User_Session;
    int int_NowAnalysis_Loader = 0;
    int int_NowAll_Loader = 0;

    // A reply beyond these is unreadable.
    static constexpr int int_Max_Problems = 10000;
    static constexpr int int_Max_Ids = 100000;

private:
    Net_Example() = default;
    void FunGetOtherUserBook();
    void FunOnSuccess() override;
    void FunLoaderAnalysisExamPicture();
    void FunLoaderAllExamPicture();
    // Starts the load of the next picture of a list that is not here yet; false at its end.
    bool FunLoaderNextPicture(const QList<Data_Exam> &list, int count, int &at, void (Net_Example::*again)());
    std::function<bool()> fun_Wanted;
};
