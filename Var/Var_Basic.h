#pragma once
// App-wide state: app kind, request server, last request failure, app-level file names,
// versions, screen, the session user and the stored user, sign-in flags, settings, tips.
#include <QString>
#include <functional>

class Var_Basic {
public:
    // Sets the app kind, the server id, the four app-level file names and the server
    // addresses, in that order; nothing else.
    static void Reset(int appType, int netId);

    // app, server and request failure
    static inline int App_Type = 0;
    static inline int Net_Id = 0;
    static inline QString Net_Address_Type;
    static inline QString Net_Address;
    static inline int Net_Failure_Type = 0;
    static inline QString Net_Failure_Message;
    static inline int AndroidTrack_Type = 0;
    static inline QString Equipment_Id;

    // app-level file names and versions
    static inline QString Local_UserMessage_Address;
    static inline QString Local_SetInformation_Address;
    static inline QString Local_AppVersion_Address;
    static inline QString Local_EquipmentId_Address;
    static inline QString Version_Instal;
    static inline QString Version_Net;
    static inline QString Version_Net_Address;
    static inline int Version_NetImportant = 0;
    static inline QString Version_Tips;

    // screen
    static inline double Screen_Width = 0;
    static inline double Screen_Height = 0;
    static inline double Screen_ShowWidth = 0;
    static inline double Screen_ShowHeight = 0;
    static inline int Screen_Direction = 0;
    static inline std::function<void(int)> Screen_SetDirection;
    static inline int Screen_DirectionLock = 0;
    static inline std::function<void()> Android_FaceBack;

    // session user
    static inline int User_Id = 0;
    static inline QString User_Session;
    static inline QString User_Name;
    static inline QString User_Password;
    static inline QString User_NickName;
    static inline int User_Sex = 0;
    static inline int User_Age = 0;
    static inline QString User_Phone;
    static inline QString User_Email;
    static inline QString User_Birthday;
    static inline int User_Grade_Id = 0;
    static inline int User_Grace_Semester = 0;
    static inline int User_StudyTime = 0;
    static inline int User_LoginHasFirst = 0;
    static inline int User_Name_CanChange = 0;

    // stored user (a mirror of UserLister.xml)
    static inline int User_Local_Id = 0;
    static inline QString User_Local_Name;
    static inline QString User_Local_Password;
    static inline QString User_Local_NickName;
    static inline int User_Local_Sex = 0;
    static inline int User_Local_GradeId = 0;
    static inline int User_Local_GraceSemester = 0;
    static inline QString User_Local_OpenId;
    static inline int User_Local_LoginType = 0;
    static inline int User_Local_LoginHasFirst = 0;
    static inline int App_Introduction = 0;

    // sign-in flow, settings and tips
    static inline int Login_StartShowType = 0;
    static inline int Login_NeedUpData = 0;
    static inline int SetScreen_Type = 0;
    static inline double SetPicture_DuiBi = 0;
    static inline int Tips_StartFace_Num = 0;
    static inline int Tips_PracticeFace_Num = 0;
    static inline int Tips_SeeFace_Num = 0;
    static inline int Tips_HasShow_StartFace = 0;
    static inline int Tips_HasShow_PracticeFace = 0;

    // The grade index of the session user (grade id x 2 + term).
    static int FunGradeIndex() { return User_Grade_Id * 2 + User_Grace_Semester; }
    // The per-user, per-grade folder: "Cache/" + user id + "/Grade" + grade index + "/".
    static QString FunUserFolder(int userId, int gradeIndex)
    {
        return QStringLiteral("Cache/") + QString::number(userId) + QStringLiteral("/Grade") +
               QString::number(gradeIndex) + QLatin1Char('/');
    }
};
