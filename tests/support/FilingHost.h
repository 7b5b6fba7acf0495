#pragma once
// What the filing flow's later hosts will be, for the tests meanwhile: the opener (the wrong
// book and the practice book open filing this way), the two route entries that record where
// filing returns, and scripted stand-ins for the answer editor and the recorder, made by the
// flow's creation hooks.
//
//   FilingHost::FunInstall();                       // hooks and stand-ins, returns recorded
//   FilingHost::FunOpen(3, {code});                 // mode 3: Analysis_Type, Analysis_Over, then the flow
//   FilingHost::editor()->arr_AnswerPicture << picture; FilingHost::editor()->FunSend("FunNext");
//   QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
#include "Face/Analysis/Face_A_AddAnswerBase.h"
#include "Face/Analysis/Face_A_ExplainExamBase.h"

#include <QPointer>
#include <QStringList>

// The answer editor's stand-in: it holds the answer the test gives it and reports what the
// test asks.
class StandInAddAnswer : public Face_A_AddAnswerBase {
    Q_OBJECT
public:
    void FunShow(int examType, int enterType, const Data_Exam &exam, int pictureNum,
                 const QList<QImage> &pictures) override;
    void FunRemove() override;
    void FunSend(const QString &event) { dispatch(event); }
    // An answer of one row: these boxes ("s:3", "p:0" ...), then the editor's empty row.
    void FunSetRow(const QStringList &names);

    int int_EnterType = -1;
    Data_Exam data_Shown;
    int int_PictureNum_Shown = 0;
    QList<QImage> arr_Picture_Shown;
    bool boo_Removed = false;
};

// The recorder's stand-in: its recording is what the test puts into it.
class StandInExplainExam : public Face_A_ExplainExamBase {
    Q_OBJECT
public:
    void FunShow(const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures) override;
    QByteArray FunSoundBytes(int segment) const override { return arr_Segment.value(segment); }
    void FunRemove() override;
    void FunSend(const QString &event) { dispatch(event); }

    QList<QByteArray> arr_Segment;
    Data_Exam data_Shown;
    int int_PictureNum_Shown = 0;
    bool boo_Removed = false;
};

class FilingHost {
public:
    // The creation hooks make the stand-ins; the two books' route entries record the returns
    // ("book", "practice"), and the opener's Analysis_Over records "over". FunUninstall puts
    // the app's routes back.
    static void FunInstall(bool editor = true, bool recorder = true);
    static void FunUninstall();
    // As an opener does: the mode, for modes 2 and 3 the return callback, then the flow.
    // enterType 0 the wrong book, 1 the other-subjects practice book; type 0 one by one, 1 batch.
    static void FunOpen(int mode, const QStringList &codes, int type = 0, int enterType = 0);

    // A small catalogue: 语文 (1, edition 12, one book with units 101 and 102 and their
    // reason groups), 数学 (2, no edition yet, editions 12 and 13), 英语 (3, no edition yet,
    // 12 and 15 in the volumes 31 and 30).
    static void FunCatalogue();
    // A captured problem in the unanalysed list (and the problem upload queue when id is 0),
    // with a picture file when withPicture; a filed one in the wrong-book list.
    static Data_Exam FunProblem(const QString &code, int id, bool withPicture = false);
    static void FunUnanalysed(const QList<Data_Exam> &problems);
    static void FunFiled(const QList<Data_Exam> &problems);

    // A voice clip as the recorder holds it: these samples as big-endian 32-bit floats.
    static QByteArray FunClip(const QList<float> &samples);

    static StandInAddAnswer *editor();
    static StandInExplainExam *recorder();

    static inline QStringList arr_Return;    // "book", "practice", "over" in the order they came
    static inline int int_OpenerRemoved = 0; // the opener's own screen taken away
    static inline int int_Editors = 0, int_Recorders = 0;

private:
    static inline QPointer<StandInAddAnswer> editor_Last;
    static inline QPointer<StandInExplainExam> recorder_Last;
};
