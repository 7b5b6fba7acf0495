/*
 * Sends the edition chosen for each subject and, on success, folds the returned unit trees into
 * the book lists. FunUpData writes the request, FunStart sends it, and FunOnSuccess hands the
 * reply to FunMerge. A book is spread over three parallel lists (subject, version, units), so one
 * index has to mean the same book in all three.
 */
#include "Net/Set/Net_S_Version.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

QString Net_S_Version::FunUpData(int subjectNum, const QList<QString> &subjectIds, const QList<QString> &choices)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("user.CT_UpdPbb")).Add(QStringLiteral("uid"), Var_Basic::User_Session);
    // The shorter of subjectNum and the id list ends the loop: 3 with two ids writes two pcs
    // entries. A missing or empty choice goes out as "0", so choices may be shorter than
    // subjectIds.
    for (int i = 0; i < subjectNum && i < subjectIds.size(); ++i) {
        const QString choice = choices.value(i);
        x.Begin(QStringLiteral("pcs"))
            .Add(QStringLiteral("csid"), subjectIds.at(i))
            .Add(QStringLiteral("bb"), choice.isEmpty() ? QStringLiteral("0") : choice)
            .End(QStringLiteral("pcs"));
    }
    x.End(QStringLiteral("user.CT_UpdPbb"));
    return x.FunText();
}

std::shared_ptr<Net_S_Version> Net_S_Version::FunStart(int subjectNum, const QList<QString> &subjectIds,
                                                       const QList<QString> &choices, std::function<void()> onSuccess,
                                                       std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_S_Version>(new Net_S_Version());
    self->str_UpData = FunUpData(subjectNum, subjectIds, choices);
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_S_Version::FunMerge(const QDomElement &reply)
{
    // Book_Num may differ from the list length; entries past the smaller of the two are left out
    // of the merge.
    const int count = std::min<int>(Var_Main::Book_Num, static_cast<int>(Var_Main::Book_Subject.size()));
    QList<QString> subject = Var_Main::Book_Subject.mid(0, count);
    QList<QString> version = Var_Main::Book_Version.mid(0, count);
    QList<Data_Unit> units = Var_Main::Book_UnitData.mid(0, count);
    // Pads the two other lists to the length of subject, because the loop below indexes all three
    // with the same i.
    while (version.size() < subject.size())
        version.append(QString());
    while (units.size() < subject.size())
        units.append(Data_Unit());

    for (const QDomElement &g : Basic_Xml::FunChildren(reply, QStringLiteral("group"), Ass_Catalogue::int_Max_Books)) {
        const int course = Basic_Xml::FunInt(g, QStringLiteral("course"));
        const int edition = Basic_Xml::FunInt(g, QStringLiteral("bb"));
        const Data_Unit tree = Ass_Catalogue::FunAssUnits(g);
        // The search covers the growing list, including books appended by earlier groups of this
        // reply. A match on both course and edition replaces that book's tree in place; otherwise
        // a new book goes to the end.
        int found = -1;
        for (int i = 0; i < subject.size() && found < 0; ++i)
            if (Basic_Value::FunInt(subject.at(i)) == course && Ass_Catalogue::FunBookEdition(version.at(i)) == edition)
                found = i;
        if (found >= 0) {
            units[found] = tree;
        } else {
            subject.append(Basic_Xml::FunText(g, QStringLiteral("course")));
            version.append(Basic_Xml::FunText(g, QStringLiteral("bb")));
            units.append(tree);
        }
    }

    Local_BookData::FunSaveBooks(subject, version, units);
}

void Net_S_Version::FunOnSuccess()
{
    // Merged before the request ends, so that the books are up to date for whatever follows the
    // success.
    FunMerge(xml_Return);
    FunEndSuccess();
}
