#pragma once
// Reports one practice attempt as mastered or not (user.CT_U4Process), with the pictures of
// the pupil's own answer (raw uploads to "ct_uploadimg4explain.php", JPEG of each picture;
// a removed picture, a null one, keeps its place in imgpath as an empty entry).
// At construction the attempt is counted on the device: today's due list, DoNum and WrongNum
// of the pupil's record, found by question code (by server id when the description has no
// code). On success the record takes the server's day count daytimes, and onOver runs; the
// caller reads rst3 in xml_Return. A report of a plan example (sys 1) counts nothing on the
// device: its id names none of the pupil's records. onFailure runs once for any failure, after construction,
// so a caller that waits behind "上传数据中" always ends its wait.
//
// A problem without a server id is counted and held in memory: the report is sent when its
// problem upload gives the id while the app runs, never with topicid 0. onFailure releases
// its caller at once; the held report calls nothing later.
#include "Net/Net_Command.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class Net_UpExamSituation : public Net_Command {
public:
    struct Situation {
        int examid = 0;        // server id of the problem or the plan's example
        int pass = 0;          // 1 mastered, 0 not
        int type = 0;          // 0 the wrong-book list holds the record, else the unanalysed list
        int sys = 0;           // 0 the pupil's own problem, 1 a plan example
        QString answerdraw;    // the attempt's drawing text
        QString answerformula; // the attempt's formula text
        int answerpicturenum = 0;
        QList<QImage> answerpicture;
        QString vcode; // the problem's question code
    };

    static std::shared_ptr<Net_UpExamSituation> FunStart(const Situation &situation, std::function<void()> onOver,
                                                         std::function<void()> onFailure = {});
    // The problem upload of a code gave it this id: its held reports go now.
    static void FunIdKnown(const QString &code, int id);
    static void FunDropHeld(); // tests
    static int FunHeldCount() { return static_cast<int>(arr_Held.size()); }

    Situation obj_Situation_Data;
    QString str_User_Session;
    int int_Picture_Num = 0;
    QList<QImage> arr_Picture;
    QStringList arr_Picture_Address;
    int int_NowPicture_Loader = 0;

private:
    Net_UpExamSituation() = default;
    static std::shared_ptr<Net_UpExamSituation> FunMake(const Situation &situation);
    void FunCount();
    void FunNextPicture();
    void FunSendSituation();
    void FunOnSuccess() override;
    void FunOnNeither() override { FunEndFailure(); }
    static int FunRecordIndex(const Situation &s);
    static inline QList<Situation> arr_Held;
};
