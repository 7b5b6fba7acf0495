#pragma once
// What the filing flow knows of the explanation recorder: the recorder derives from this
// view base. FunShow(record, pictureNum, pictures) builds it over the record and its answer;
// it reports "FunExit" and "FunNext" (finished after a stopped recording, or given up), after
// which the flow reads the recording: the steps str_Video ("" when given up), the number of
// voice segments int_SoundNum, each segment's samples (FunSoundBytes: 32-bit big-endian
// floats, mono, 44100 a second) and their start times arr_Sound_StartTime.
#include "Basic/Basic_View.h"
#include "Data/Data_Exam.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

class Face_A_ExplainExamBase : public Basic_View {
    Q_OBJECT
public:
    using Basic_View::Basic_View;
    virtual void FunShow(const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures) = 0;
    virtual QByteArray FunSoundBytes(int segment) const = 0;

    QString str_Video;
    int int_SoundNum = 0;
    QStringList arr_Sound_StartTime;
};
