/*
 * Asks the web server to make a print document and keeps the id, date and address it answers with.
 * FunStart gets the address from FunAddress, sends the GET and reads the reply in the HTTP
 * callback. That callback holds the object, so the fields are still there when onSuccess runs even
 * if the caller dropped its pointer.
 */
#include "Net/Net_PrintExam.h"

#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace {
// The characters in keep stay as they are; others outside the unreserved set become percent codes.
QByteArray encoded(const QString &value, const QByteArray &keep = {}) { return QUrl::toPercentEncoding(value, keep); }
} // namespace

QUrl Net_PrintExam::FunAddress(const QList<int> &ids, int printType, const QString &remark)
{
    const QUrl origin(Platform::Config::webOrigin());
    const QString scheme = origin.scheme().toLower();
    // The scheme is compared in lower case. An empty address is the sign of failure that FunStart
    // tests for.
    if (!origin.isValid() || origin.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QStringList idTexts;
    for (int id : ids)
        idTexts.append(QString::number(id));
    QByteArray address = Platform::Config::webOrigin().toUtf8();
    // The slash is kept so that a server path of several parts stays a path.
    address += encoded(Var_Basic::Net_Address_Type, "/") + "/toctdoc.php";
    address += "?uid=" + encoded(QString::number(Var_Basic::User_Id));
    // The comma is kept as the separator: ids 12 and 7 give topicids=12,7.
    address += "&topicids=" + encoded(idTexts.join(QLatin1Char(',')), ",");
    address += "&tbl=" + encoded(QString::number(printType));
    address += "&comments=" + encoded(remark);
    // The text is already encoded, so it is parsed as such and not encoded again. Strict mode
    // makes a malformed address invalid, which FunStart turns into a failure.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

std::shared_ptr<Net_PrintExam> Net_PrintExam::FunStart(const QList<int> &ids, int printType, const QString &remark,
                                                       std::function<void()> onSuccess, std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_PrintExam>(new Net_PrintExam());
    const QUrl url = FunAddress(ids, printType, remark);
    if (!url.isValid() || url.isEmpty()) {
        // Put off to the event loop, so onFailure never runs before the caller has the returned
        // pointer.
        QTimer::singleShot(0, QCoreApplication::instance(), [self, onFailure = std::move(onFailure)] {
            if (onFailure)
                onFailure();
        });
        return self;
    }
    Platform::HttpClient::get(
        url, [self, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const Platform::HttpReply &r) {
            bool made = false;
            if (r.ok) {
                try {
                    self->xml_Return = Basic_Net::FunReadReply(r.body);
                    bool present = false;
                    if (Basic_Net::FunSuccessOf(self->xml_Return, &present) == 1 && present) {
                        self->int_CreateFile_Id = Basic_Xml::FunInt(self->xml_Return, QStringLiteral("id"));
                        self->str_CreateFile_Date = Basic_Xml::FunText(self->xml_Return, QStringLiteral("dt"));
                        self->str_CreateFile_Address = Basic_Xml::FunText(self->xml_Return, QStringLiteral("uri"));
                        // Reached only when all three fields were read; an error at the second or
                        // third leaves made false, though the fields before it stay filled.
                        made = true;
                    }
                } catch (...) {
                    made = false;
                }
            }
            try {
                if (made && onSuccess)
                    onSuccess();
                else if (!made && onFailure)
                    onFailure();
            } catch (...) {
                // Here made is true only when onSuccess itself threw, and onFailure then runs
                // after it. An onFailure that threw is not called again.
                if (made && onFailure)
                    onFailure();
            }
        });
    return self;
}
