#pragma once
// State of the capture flow: set by the screen that starts it, the shot batch, and the crop
// view's colour mode. Lives for the app's run; nothing of it is stored.
#include <QList>
#include <QString>

class Var_Picture {
public:
    static inline int Pat_Type = 0;      // 1 camera, 2 photo library
    static inline int Pat_Subject = 0;   // 0 chosen later
    static inline int Pat_EnterType = 0; // 0 main screen, 1 wrong book, 2 practice book
    static inline int Pat_ShowColor = 0; // crop view: 0 black and white with contrast, 1 colour

    // The shot batch: "Picture/Pat" + index + ".jpg" per shot, 1 once a problem was saved from it.
    static inline int Pat_Num = 0;
    static inline int Pat_NowShow = 0;
    static inline QList<QString> Pat_Address;
    static inline QList<int> Pat_HasHandle;

    static QString FunShotPath(int index)
    {
        return QStringLiteral("Picture/Pat") + QString::number(index) + QStringLiteral(".jpg");
    }
    static void Reset()
    {
        Pat_Type = Pat_Subject = Pat_EnterType = Pat_ShowColor = 0;
        Pat_Num = Pat_NowShow = 0;
        Pat_Address.clear();
        Pat_HasHandle.clear();
    }
};
