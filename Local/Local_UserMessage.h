#pragma once
// UserLister.xml: the stored sign-in. The account password and the QQ / Weibo openid are
// credentials: both live in the protected store, and the file's password and openid
// elements are written empty.
#include <QString>

class Local_UserMessage {
public:
    static void FunGet();
    static void FunSave();
    static void FunDefaults(); // the first-start values
    static QString FunPasswordKey() { return QStringLiteral("account-password"); }
    static QString FunOpenIdKey() { return QStringLiteral("account-openid"); }

    // The sign-in save that ends every completed sign-in: the stored user takes the session
    // user's id, account name and password, the given kind (1 account or guest, 2 QQ,
    // 3 Weibo) and the session's first-login flag, and the file is rewritten. Only the
    // credential of this kind is kept: a QQ / Weibo sign-in keeps no account password, an
    // account sign-in no openid.
    static void FunSaveSignIn(int loginType);

    // The start does not wait for the protected store: FunGet takes what the store has
    // then, and this takes the stored credentials once the store has answered, unless the
    // stored user has been saved again meanwhile (a newer sign-in wins).
    static void FunTakeSecrets();

    // For a damaged file about to be kept aside: a password or openid it still holds in the
    // clear is taken over by the first-start values that follow (FunDefaults), so the save
    // after them puts it into the protected store, and the returned copy has every password
    // and openid element blanked, complete or cut off.
    static QByteArray FunScrub(const QByteArray &bytes);

private:
    static inline bool boo_SecretsWaiting = false;
    static inline QString str_Saved_Password; // taken from a damaged file, until FunDefaults
    static inline QString str_Saved_OpenId;
};
