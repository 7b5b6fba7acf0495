#pragma once
// One voice segment from the device microphone. recordStart takes the default microphone
// and empties the buffer; every delivery of samples is appended to bytearray_Sound as
// big-endian 32-bit floats (mono, 44100 a second: the voice clip form, byte for byte what a
// voice clip file holds) and followed by "micLevel" with the level 0..100 as its text; once
// the time-out has passed, every delivery also sends "complete" first. recordStop releases
// the microphone and keeps the samples.
//
//   auto rec = std::make_unique<Basic_MicRecord>();
//   rec->listen(Basic_MicRecord::micLevel, [](const QString &level) { ... });
//   if (!rec->recordStart(2, 10000)) { /* no microphone */ }
//   ...
//   rec->recordStop(); file bytes = rec->bytearray_Sound;
#include "Platform/Handlers.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <span>

namespace Platform {
class Microphone;
}

class Basic_MicRecord {
public:
    static inline const QString micLevel = QStringLiteral("micLevel");
    static inline const QString complete = QStringLiteral("complete");

    Basic_MicRecord();
    ~Basic_MicRecord();
    Basic_MicRecord(const Basic_MicRecord &) = delete;
    Basic_MicRecord &operator=(const Basic_MicRecord &) = delete;

    // False, changing nothing, when there is no microphone or this one already records.
    bool recordStart(int minSeconds, int timeoutSeconds);
    bool recordStop();    // always true
    qint64 soundLength(); // ms; the first call while recording fixes it

    // Events: micLevel (data: the level as decimal text), complete (no data).
    int listen(const QString &event, std::function<void(const QString &data)> handler);
    void unlisten(const QString &event);
    void unlistenId(int id);

    // The level of one delivery: min(100, round(100 x its RMS)).
    static int FunAssLevel(std::span<const float> samples);

    QByteArray bytearray_Sound;
    qint64 int_RecordTimes = 0; // the clock at the running recording's start; 0 when none runs
    qint64 int_soundLen = 0;
    int int_nTimeout = 0;
    int int_nminTime = 0; // kept; it has no effect

private:
    void OnDelivery(std::span<const float> samples);
    void dispatch(const QString &event, const QString &data);

    std::unique_ptr<Platform::Microphone> microphone;
    std::map<QString, Platform::HandlerTable<QString>> handlers;
    std::map<int, QString> eventOfId;
    int int_NextId = 1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
