// The reply side of the wire: the unframing of a body as it arrives, and the readers of what
// a reply holds (success, the catalogue, list pages, the unit trees, the sign-in numbers).
// The first byte chooses: even, the rest is a body as it came off the wire; odd, the rest is
// a plain reply text that is framed as the server frames it first, so the readers see
// well-formed XML far more often than random bodies would give them.
#include "FuzzSupport.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "BuildSettings.h"
#include "Data/Data_ExamXml.h"
#include "Data/Data_Unit.h"
#include "Net/Net_ListDownload.h"

#include <QByteArray>
#include <QString>
#include <limits>

namespace {
QByteArray frame(const QString &text)
{
    const QString scrambled = Ass_B_Encryption::FunReturnEncryption(text);
    const int offset = std::min<int>(BuildSettings::WireReplyCutOffset, static_cast<int>(scrambled.size()));
    return (scrambled.left(offset) + Ass_B_NetRandom::FunAssRandom(BuildSettings::WireReplyCutLength) +
            scrambled.mid(offset))
        .toLatin1();
}

const QStringList kWireItem = {"id",        "width",    "path",     "imgdeal",   "course",  "bbid",    "dyid",
                               "knowledge", "rsnids",   "cids",     "handwrite", "imgpath", "mp3path", "verify",
                               "lookcnt",   "docnt",    "wrongcnt", "video",     "formula", "dcrbtxt", "analysistxt",
                               "rst3",      "createdt", "doview",   "daytimes",  "imgdir",  "pass"};

template <class F>
void guarded(F f)
{
    try {
        f();
    } catch (const Basic_Error &) {
        // an unreadable reply is an outcome, not a fault
    }
}
} // namespace

int fuzzReply(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const QByteArray body = (data[0] & 1) ? frame(QString::fromUtf8(rest)) : rest;
    // A list page is read as a stream, not as a tree.
    static const Data_ExamXml::Set wireSet = Data_ExamXml::FunWireSet(kWireItem);
    guarded([&] {
        Net_ListDownload::Page page;
        Net_ListDownload::FunReadPage(body, wireSet, page);
    });
    QDomElement reply;
    try {
        reply = Basic_Net::FunReadReply(body);
    } catch (const Basic_Error &) {
        return 0;
    }
    bool present = false;
    Basic_Net::FunSuccessOf(reply, &present);
    guarded([&] { Basic_Xml::FunText(reply, QStringLiteral("msg")); });
    guarded([&] {
        Ass_Catalogue::FunAssHeader(reply);
        Ass_Catalogue::FunAssBody(reply);
    });
    guarded([&] {
        for (const QDomElement &item :
             Basic_Xml::FunChildren(reply, QStringLiteral("item"), Net_ListDownload::int_Max_PageItems))
            Data_ExamXml::FunReadWire(item, kWireItem);
        Basic_Xml::FunInt(reply, QStringLiteral("nextpage"));
    });
    guarded([&] { Data_Unit::FunRead(reply, QStringLiteral("dy")); });
    guarded([&] {
        Basic_Xml::FunIntIn(reply, QStringLiteral("uid"), 1, std::numeric_limits<int>::max());
        Basic_Xml::FunIntIn(reply, QStringLiteral("nianji"), 0, 11);
        Basic_Xml::FunIntIn(reply, QStringLiteral("updown"), 1, 2);
    });
    return 0;
}

#ifdef CUOTIBEN_FUZZ_MAIN
CUOTIBEN_FUZZ_ENTRY(fuzzReply)
#endif
