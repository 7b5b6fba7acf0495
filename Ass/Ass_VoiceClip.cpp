/*
 * Decides whether a voice clip is played from local samples or from the sound base, and converts a
 * clip's raw bytes to 16-bit samples.
 */
#include "Ass/Ass_VoiceClip.h"

#include "Basic/Basic_Local.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

int Ass_VoiceClip::FunClipKind(const QString &entry, bool ownProblem)
{
    if (ownProblem && Basic_Local::FunMediaPath(entry) && Basic_Local::FunJuge(entry))
        return 0;
    return 1;
}

std::vector<short> Ass_VoiceClip::FunSamples16(const QByteArray &clip)
{
    const int n = FunSampleCount(clip);
    std::vector<short> out(static_cast<size_t>(n));
    const uchar *p = reinterpret_cast<const uchar *>(clip.constData());
    for (int i = 0; i < n; ++i) {
        // The value is put in host byte order as an integer, then copied into the float; a pointer
        // cast could break alignment and aliasing rules.
        const quint32 bits = qFromBigEndian<quint32>(p + qsizetype(4) * i);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN would pass through the clamp unchanged, and converting it to short is undefined.
        if (std::isnan(f))
            f = 0;
        f = std::clamp(f, -1.0f, 1.0f);
        // For example, 0.5 gives 16383.5 and is stored as 16383.
        out[static_cast<size_t>(i)] = static_cast<short>(std::trunc(static_cast<double>(f) * 32767.0));
    }
    return out;
}
