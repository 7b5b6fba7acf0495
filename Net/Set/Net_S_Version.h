#pragma once
// The edition save user.CT_UpdPbb: stores the edition choices of all subjects on the
// server and merges the unit trees of its reply into the catalogue books. The merge is
// built on copies and swapped in whole, then Book.xml is rewritten; an error on the way
// leaves the books and Book.xml as they were. The caller writes Var_Main::Subject_Version.
#include "Net/Net_Command.h"

#include <QList>
#include <functional>
#include <memory>

class Net_S_Version : public Net_Command {
public:
    static std::shared_ptr<Net_S_Version> FunStart(int subjectNum, const QList<QString> &subjectIds,
                                                   const QList<QString> &choices, std::function<void()> onSuccess,
                                                   std::function<void()> onFailure);

    // The request text for the first subjectNum subjects.
    static QString FunUpData(int subjectNum, const QList<QString> &subjectIds, const QList<QString> &choices);
    // Merges the reply's groups into Var_Main's books and rewrites Book.xml.
    static void FunMerge(const QDomElement &reply);

private:
    Net_S_Version() = default;
    void FunOnSuccess() override;
};
