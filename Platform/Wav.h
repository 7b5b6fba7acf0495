#pragma once
// 16-bit PCM WAV files in memory (libsndfile): the RIFF header of 44 bytes, then the samples.
#include <QByteArray>
#include <vector>

namespace Platform {

class Wav {
public:
    // A mono file of these samples at this rate; empty when libsndfile refuses.
    static QByteArray mono16(const std::vector<short> &samples, int sampleRate);
};

} // namespace Platform
