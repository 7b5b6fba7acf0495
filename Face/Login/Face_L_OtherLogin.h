#pragma once
// The QQ / Weibo sign-in view: the web server's sign-in page of the kind in a web view
// over a box. When the page leads to the result address, its code is exchanged for a
// session; then "FunLoginOtherSuccess" (signed in, user information fetched for a finished
// profile), "FunOtherLoginTips" (the server wants the other-device prompt) or "FunExit".
#include "Basic/Basic_View.h"

#include <QRect>
#include <memory>

namespace Platform {
class WebView;
}
class Net_L_GetInformation;
class Net_L_LoginOther;

class Face_L_OtherLogin : public Basic_View {
    Q_OBJECT
public:
    Face_L_OtherLogin();
    ~Face_L_OtherLogin() override;

    void FunShow(int kind);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // The box in design units and the web view's rectangle in device pixels.
    static QSizeF FunBoxSize();
    static QRect FunViewport();

    Clip *sprite_OtherLogin = nullptr;
    int int_Show_Type = 1;
    std::unique_ptr<Platform::WebView> FunOtherLogin; // the web view in use
    QString str_OtherLogin_Code;
    int int_HasShowFace = 0;
    bool boo_Busy = false; // an exchange runs

private:
    void FunOpenPage();
    void FunLocation(const QString &location);
    void FunExchange();
    void FunExchangeOver();
    void FunCloseWeb();

    std::shared_ptr<Net_L_LoginOther> net_LoginOther;
    std::shared_ptr<Net_L_GetInformation> net_Information;
};
