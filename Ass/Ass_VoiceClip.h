#pragma once
// Voice clips: the microphone's samples as recorded, 32-bit big-endian floats, mono, 44100
// a second, no header, in "CacheSoundAnswer/" + code + i + ".mp3" until the analysis upload
// moves them to their server paths.
#include <QByteArray>
#include <QString>
#include <vector>

class Ass_VoiceClip {
public:
    static constexpr int kSampleRate = 44100;
    // The largest clip read from the device: a 60 s segment and a margin.
    static constexpr qint64 kMaxClipBytes = 10584000 + 65536;

    // How a host hands clip i to the player: 0, the local samples, only for an entry of the
    // pupil's own problem that passes the media path check and names a stored file; 1, a sound
    // loaded from the sound base, for every other entry (a visited pupil's clips always).
    static int FunClipKind(const QString &entry, bool ownProblem);

    // The samples as 16-bit values: each float times 32767, cut toward zero, after clamping
    // to -1 ... 1 (NaN gives 0). A remainder of fewer than 4 bytes is ignored.
    static std::vector<short> FunSamples16(const QByteArray &clip);
    static int FunSampleCount(const QByteArray &clip) { return static_cast<int>(clip.size() / 4); }
};
