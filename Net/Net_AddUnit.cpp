/*
 * Sends a new unit's name to the server and, on a success reply, files the unit in the local book
 * lists. The subject, edition and name kept at the start are what the reply handler files by, so a
 * later change of the current book does not redirect the unit. The lists are saved before the
 * caller's success runs.
 */
#include "Net/Net_AddUnit.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

std::shared_ptr<Net_AddUnit> Net_AddUnit::FunStart(const QString &name, int subject, int edition,
                                                   std::function<void()> onSuccess, std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_AddUnit>(new Net_AddUnit());
    self->str_User_Session = Var_Basic::User_Session;
    self->int_Now_Subject = subject;
    self->int_Now_Version = edition;
    self->str_AddUnit_Name = name;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_AddDy"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("course"), subject)
                           .Add(QStringLiteral("bb"), edition)
                           .Add(QStringLiteral("dyname"), name)
                           .End(QStringLiteral("user.CT_AddDy"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_AddUnit::FunOnSuccess()
{
    const int n = Var_Main::Book_Num;
    // These are copies cut to the Book_Num entries in use, so an error before the save leaves the
    // Var_Main lists unchanged.
    QList<QString> subject = Var_Main::Book_Subject.mid(0, n);
    QList<QString> version = Var_Main::Book_Version.mid(0, n);
    QList<Data_Unit> units = Var_Main::Book_UnitData.mid(0, n);
    int b = Ass_Catalogue::FunFindBook(int_Now_Subject, int_Now_Version);
    if (b < 0) {
        // All three lists grow together, because one index must mean the same book in each. With 2
        // books and no match they become 3 long and b is 2.
        subject.append(QString::number(int_Now_Subject));
        version.append(QString::number(int_Now_Version));
        units.append(Data_Unit());
        b = static_cast<int>(units.size()) - 1;
    }
    units[b].FunInsert(0, Basic_Xml::FunText(xml_Return, QStringLiteral("dyid")), str_AddUnit_Name, xml_Return);
    Local_BookData::FunSaveBooks(subject, version, units);
    FunEndSuccess();
}
