/*
 * Loads the print history into the Print_File_* lists, with Net_Print_Success deciding whether a
 * new instance answers from them, waits or sends. FunWait and FunSendList feed each other: a
 * waiter whose predecessor failed becomes the sender, and others then wait for it. The lists are
 * written before the state turns 2, so whoever sees 2 can read them.
 */
#include "Net/Net_PrintList.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>
#include <QTimer>

std::shared_ptr<Net_PrintList> Net_PrintList::FunStart(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_PrintList>(new Net_PrintList());
    // Kept in the object because the request may go out only after a wait, long after FunStart has
    // returned.
    self->fun_Success = std::move(onSuccess);
    self->fun_Failure = std::move(onFailure);
    if (Var_Net::Net_Print_Success == 2) {
        QTimer::singleShot(0, QCoreApplication::instance(), [self] {
            if (self->fun_Success)
                self->fun_Success();
        });
    } else if (Var_Net::Net_Print_Success == 1) {
        self->FunWait();
    } else {
        self->FunSendList();
    }
    return self;
}

void Net_PrintList::FunWait()
{
    Stage *stage = Stage::instance();
    // With no stage there is no tick to test the state on, so the request is sent at once.
    if (!stage) {
        FunSendList();
        return;
    }
    auto self = FunSelf<Net_PrintList>();
    // The frame hook holds this command until the wait is over.
    int_FrameHook = stage->onFrame([self] {
        const int state = Var_Net::Net_Print_Success;
        if (state == 1)
            return;
        // The hook is removed before acting, so the wait ends just once. If FunSendList follows,
        // it sets the state to 1 again and waiters called later in the same frame keep waiting.
        if (Stage *s = Stage::instance())
            s->offFrame(self->int_FrameHook);
        self->int_FrameHook = 0;
        if (state == 2) {
            if (self->fun_Success)
                self->fun_Success();
        } else {
            self->FunSendList();
        }
    });
}

void Net_PrintList::FunSendList()
{
    Var_Net::Net_Print_Success = 1;
    // The session is read at sending, so a fetch that waited uses the one current then, not the
    // one at its creation.
    str_User_Session = Var_Basic::User_Session;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_GetPrintDoc"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .End(QStringLiteral("user.CT_GetPrintDoc"))
                     .FunText();
    // The failure callback is given twice: a reply that asks for neither end is reported as a
    // failure too.
    FunSend(fun_Success, fun_Failure, fun_Failure);
}

void Net_PrintList::FunOnSuccess()
{
    const QList<QDomElement> items = Basic_Xml::FunChildren(xml_Return, QStringLiteral("item"), int_Max_Items);
    // The reply is read into local lists first, so an error raised midway leaves the stored
    // history whole. Each item adds to all four, which keeps their indexes in step.
    QList<QString> ids, dates, addresses, remarks;
    for (const QDomElement &item : items) {
        ids.append(Basic_Xml::FunText(item, QStringLiteral("id")));
        dates.append(Basic_Xml::FunText(item, QStringLiteral("dt")));
        addresses.append(Basic_Xml::FunText(item, QStringLiteral("uri")));
        remarks.append(Basic_Xml::FunText(item, QStringLiteral("comments")));
    }
    Var_Main::Print_File_Id = ids;
    Var_Main::Print_File_Date = dates;
    Var_Main::Print_File_Address = addresses;
    Var_Main::Print_File_Remarks = remarks;
    Var_Main::Print_File_Num = static_cast<int>(items.size());
    Var_Net::Net_Print_Success = 2;
    FunEndSuccess();
}

void Net_PrintList::FunOnFailure()
{
    // Reset before the callback, so a retry started from onFailure sends instead of waiting.
    Var_Net::Net_Print_Success = 0;
    FunEndFailure();
}

void Net_PrintList::FunOnNeither()
{
    // success -1, or a reply for a session that was left: the fetch is over either way.
    Var_Net::Net_Print_Success = 0;
    FunEndNeither();
}
