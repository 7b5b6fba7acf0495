/*
 * Posts raw bytes to a server script and boils the reply down to one storage path, empty on
 * failure. FunPost builds the address with FunAddress, puts the query on it and hands the body
 * over unchanged. There is no instance: what the reply callback needs, it holds by value.
 */
#include "Net/Net_RawUpload.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "Platform/Codec.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

// No separator is put between the origin and Net_Address_Type, so a slash needed there has to come
// from one of the two values.
QString Net_RawUpload::FunAddress(const QString &script)
{
    return Platform::Config::serverOrigin() + Var_Basic::Net_Address_Type + QLatin1Char('/') + script;
}

QString Net_RawUpload::FunUserId() { return QString::number(Var_Basic::User_Id); }

void Net_RawUpload::FunPost(const QString &script, const Query &query, const QByteArray &body,
                            const QString &contentType, const QString &pathElement,
                            std::function<void(const QString &, const QDomElement &)> done)
{
    Platform::QueryItems items;
    // Only the values are turned into Base64; the keys go out as given, in the caller's order.
    for (const auto &[key, value] : query)
        items.append({key, Platform::Codec::base64Text(value)});
    const QUrl url = Platform::HttpClient::withQuery(FunAddress(script), items);
    Platform::HttpClient::postRaw(url, body, contentType,
                                  [pathElement, done = std::move(done)](const Platform::HttpReply &r) {
                                      // Stays empty until every check below has passed, so each
                                      // early way out already counts as a failure.
                                      QString path;
                                      QDomElement reply;
                                      if (r.ok) {
                                          try {
                                              reply = Basic_Net::FunReadReply(r.body);
                                              bool present = false;
                                              // present is tested along with the value, so a
                                              // success of 1 counts only when the reply really
                                              // carries it.
                                              const int success = Basic_Net::FunSuccessOf(reply, &present);
                                              const QString named = Basic_Xml::FunText(reply, pathElement);
                                              // A path that could name anything but a picture or sound in storage is
                                              // refused.
                                              if (present && success == 1 && Basic_Local::FunMediaPath(named))
                                                  path = named;
                                          } catch (...) {
                                              path.clear();
                                          }
                                      }
                                      // done may be null, as for an upload whose result nobody
                                      // needs. The reply can be filled even when path is empty,
                                      // for example after a refused path, so a caller must test
                                      // path before reading more from reply.
                                      if (done)
                                          done(path, reply);
                                  });
}
