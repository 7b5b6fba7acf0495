/*
 * Carries the local profile between Var_Basic and an XML file, while the password and the openid
 * live in the platform's secret store. The store may still be loading when FunGet runs;
 * boo_SecretsWaiting remembers that, and FunTakeSecrets fills the two values in afterwards. A save
 * leaves their elements empty in the file and gives the values to the store. FunScrub blanks them
 * in raw file bytes and sets them aside for the next FunDefaults, so it has to run before that.
 */
#include "Local/Local_UserMessage.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Platform/SecretStore.h"
#include "Var/Var_Basic.h"

#include <QRegularExpression>

void Local_UserMessage::FunDefaults()
{
    Var_Basic::User_Local_Id = -1;
    Var_Basic::User_Local_NickName.clear();
    Var_Basic::User_Local_Sex = 1;
    Var_Basic::User_Local_Name.clear();
    Var_Basic::User_Local_GradeId = 0;
    Var_Basic::User_Local_GraceSemester = 0;
    // Takes what FunScrub set aside and empties it in the same step, so a second call gives no
    // password. The openid below goes the same way.
    Var_Basic::User_Local_Password = std::exchange(str_Saved_Password, QString());
    Var_Basic::User_Local_OpenId = std::exchange(str_Saved_OpenId, QString());
    Var_Basic::User_Local_LoginType = 0;
    Var_Basic::User_Local_LoginHasFirst = 1;
    Var_Basic::App_Introduction = 0;
}

void Local_UserMessage::FunGet()
{
    // The globals are filled one by one, so an error further down leaves the earlier ones already
    // changed; a caller that catches it has to set them again, for example with FunDefaults.
    const QDomElement root = Basic_Local::FunGetXML(Var_Basic::Local_UserMessage_Address);
    Var_Basic::User_Local_Id = Basic_Xml::FunInt(root, QStringLiteral("id"));
    Var_Basic::User_Local_NickName = Basic_Xml::FunText(root, QStringLiteral("nickname"));
    Var_Basic::User_Local_Sex = Basic_Xml::FunInt(root, QStringLiteral("sex"));
    Var_Basic::User_Local_Name = Basic_Xml::FunText(root, QStringLiteral("name"));
    Var_Basic::User_Local_GradeId = Basic_Xml::FunInt(root, QStringLiteral("gradeid"));
    Var_Basic::User_Local_GraceSemester = Basic_Xml::FunInt(root, QStringLiteral("gracesemester"));
    // They name the pupil's folder: a grade or term that no profile gives makes the file
    // unreadable rather than open an empty folder (0 is the term before the profile is done).
    if (Var_Basic::User_Local_GradeId < 0 || Var_Basic::User_Local_GradeId > 11 ||
        Var_Basic::User_Local_GraceSemester < 0 || Var_Basic::User_Local_GraceSemester > 2)
        throw Basic_Error(QStringLiteral("grade or term out of range"));
    // A file written by an earlier version may still hold the password or the openid in the
    // clear; the next save moves them into the protected store.
    boo_SecretsWaiting = Platform::SecretStore::loading();
    // A stored value wins over the file's. An empty one, which may only mean that the store is
    // still loading, falls back to the file until FunTakeSecrets runs.
    const QString stored = Platform::SecretStore::value(FunPasswordKey());
    Var_Basic::User_Local_Password = stored.isEmpty() ? Basic_Xml::FunText(root, QStringLiteral("password")) : stored;
    const QString openId = Platform::SecretStore::value(FunOpenIdKey());
    Var_Basic::User_Local_OpenId = openId.isEmpty() ? Basic_Xml::FunText(root, QStringLiteral("openid")) : openId;
    Var_Basic::User_Local_LoginType = Basic_Xml::FunInt(root, QStringLiteral("logintype"));
    Var_Basic::User_Local_LoginHasFirst = Basic_Xml::FunInt(root, QStringLiteral("loginhasfirst"));
    // Without the element the value follows from the login type read just above: type 0 gives 0,
    // and another type such as 2 gives 1.
    if (Basic_Xml::FunHas(root, QStringLiteral("appintroduction")))
        Var_Basic::App_Introduction = Basic_Xml::FunInt(root, QStringLiteral("appintroduction"));
    else
        Var_Basic::App_Introduction = Var_Basic::User_Local_LoginType == 0 ? 0 : 1;
}

void Local_UserMessage::FunSave()
{
    // Written once the store has answered, so the read of the old values cannot undo them.
    boo_SecretsWaiting = false;
    // The values are copied now because the store may answer later, when the globals may already
    // hold another account's.
    Platform::SecretStore::whenLoaded(
        [password = Var_Basic::User_Local_Password, openId = Var_Basic::User_Local_OpenId] {
            Platform::SecretStore::setValue(FunPasswordKey(), password);
            Platform::SecretStore::setValue(FunOpenIdKey(), openId);
        });
    Basic_XmlText x;
    // The password and openid elements are written empty, so after this save FunGet can get them
    // only from the store.
    x.Begin(QStringLiteral("root"))
        .Add(QStringLiteral("id"), Var_Basic::User_Local_Id)
        .Add(QStringLiteral("nickname"), Var_Basic::User_Local_NickName)
        .Add(QStringLiteral("sex"), Var_Basic::User_Local_Sex)
        .Add(QStringLiteral("name"), Var_Basic::User_Local_Name)
        .Add(QStringLiteral("gradeid"), Var_Basic::User_Local_GradeId)
        .Add(QStringLiteral("gracesemester"), Var_Basic::User_Local_GraceSemester)
        .Add(QStringLiteral("password"), QString())
        .Add(QStringLiteral("openid"), QString())
        .Add(QStringLiteral("logintype"), Var_Basic::User_Local_LoginType)
        .Add(QStringLiteral("loginhasfirst"), Var_Basic::User_Local_LoginHasFirst)
        .Add(QStringLiteral("appintroduction"), Var_Basic::App_Introduction)
        .End(QStringLiteral("root"));
    Basic_Local::FunSaveXML(Var_Basic::Local_UserMessage_Address, x.FunText());
}

void Local_UserMessage::FunSaveSignIn(int loginType)
{
    // Types 2 and 3 keep the openid and drop the password; other types do the reverse, so at most
    // one of the two is saved. The password has to be cleared before it is copied below.
    if (loginType == 2 || loginType == 3) {
        // The session password may still be another account's from earlier in this run.
        Var_Basic::User_Password.clear();
    } else {
        Var_Basic::User_Local_OpenId.clear();
    }
    // The openid is not copied here: for types 2 and 3 User_Local_OpenId must already hold it when
    // this is called.
    Var_Basic::User_Local_Id = Var_Basic::User_Id;
    Var_Basic::User_Local_Name = Var_Basic::User_Name;
    Var_Basic::User_Local_Password = Var_Basic::User_Password;
    Var_Basic::User_Local_LoginType = loginType;
    Var_Basic::User_Local_LoginHasFirst = Var_Basic::User_LoginHasFirst;
    FunSave();
}

QByteArray Local_UserMessage::FunScrub(const QByteArray &bytes)
{
    // Bytes that are not valid UTF-8 become replacement characters, so a damaged file does not
    // come back byte for byte.
    QString text = QString::fromUtf8(bytes);
    for (const auto &[element, saved] : {std::pair{QStringLiteral("password"), &str_Saved_Password},
                                         std::pair{QStringLiteral("openid"), &str_Saved_OpenId}}) {
        // Matches an element with plain text and its closing tag; the first match supplies the
        // value to set aside.
        const QRegularExpression whole(QLatin1Char('<') + element + QStringLiteral(">([^<]*)</") + element +
                                       QLatin1Char('>'));
        const QRegularExpressionMatch m = whole.match(text);
        // Without a complete element the value set aside earlier stays. One that is complete but
        // cannot be parsed sets it to empty.
        if (m.hasMatch()) {
            QString value; // the element's text with its entities decoded
            try {
                value = Basic_Xml::FunText(Basic_Xml::FunParse(m.captured(0), true));
            } catch (...) {
            }
            *saved = value;
        }
        // This pattern needs no closing tag, so the text is also removed from a file cut off in
        // the middle of the element, and at every place the element occurs.
        text.replace(QRegularExpression(QLatin1Char('<') + element + QStringLiteral(">[^<]*")),
                     QLatin1Char('<') + element + QLatin1Char('>'));
    }
    return text.toUtf8();
}

void Local_UserMessage::FunTakeSecrets()
{
    // Does its work once after a FunGet that met a loading store. A save in between turns the flag
    // off, so the values just saved are not replaced by older stored ones.
    if (!boo_SecretsWaiting)
        return;
    // The flag is spent even if the store gives nothing, so call this only after the store has
    // finished loading.
    boo_SecretsWaiting = false;
    const QString password = Platform::SecretStore::value(FunPasswordKey());
    if (!password.isEmpty()) {
        // The session password follows only while it still equals the local one; a different one,
        // entered since, is kept. The comparison must come before the local value is replaced
        // below.
        if (Var_Basic::User_Password == Var_Basic::User_Local_Password)
            Var_Basic::User_Password = password;
        Var_Basic::User_Local_Password = password;
    }
    const QString openId = Platform::SecretStore::value(FunOpenIdKey());
    if (!openId.isEmpty())
        Var_Basic::User_Local_OpenId = openId;
}
