/*
 * Sends a request for one book's units and works the reply into copies of the book lists, which
 * are then saved; the subject and edition kept from the start tell which book the reply belongs
 * to.
 */
#include "Net/Net_GetUnit.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

std::shared_ptr<Net_GetUnit> Net_GetUnit::FunStart(int subject, int edition, std::function<void()> onSuccess,
                                                   std::function<void()> onFailure)
{
    // The constructor is private, so std::make_shared could not reach it.
    auto self = std::shared_ptr<Net_GetUnit>(new Net_GetUnit());
    self->str_User_Session = Var_Basic::User_Session;
    self->int_Now_Subject = subject;
    self->int_Now_Version = edition;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_GDy"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("course"), subject)
                           .Add(QStringLiteral("bb"), edition)
                           .End(QStringLiteral("user.CT_GDy"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_GetUnit::FunOnSuccess()
{
    // Only the first Book_Num entries count. The edits below go to copies, so an error while
    // reading the reply leaves Var_Main's lists unchanged.
    const int n = Var_Main::Book_Num;
    QList<QString> subject = Var_Main::Book_Subject.mid(0, n);
    QList<QString> version = Var_Main::Book_Version.mid(0, n);
    QList<Data_Unit> units = Var_Main::Book_UnitData.mid(0, n);
    const Data_Unit fetched = Ass_Catalogue::FunAssUnits(xml_Return);
    const int b = Ass_Catalogue::FunFindBook(int_Now_Subject, int_Now_Version);
    if (b >= 0) {
        units[b] = fetched; // the book keeps its place
    } else {
        // The three lists grow together, so one index stays one book: with n = 4, the new book is
        // at index 4 in each.
        subject.append(QString::number(int_Now_Subject));
        version.append(QString::number(int_Now_Version));
        units.append(fetched);
    }
    Local_BookData::FunSaveBooks(subject, version, units);
    FunEndSuccess();
}
