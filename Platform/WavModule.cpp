// The media module's WAV writer over libsndfile (see MediaModule.h).
#include "Platform/MediaModule.h"
#include "Platform/Wav.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace Platform {

namespace {
// A growable memory file for sf_open_virtual.
struct MemoryFile {
    QByteArray bytes;
    sf_count_t pos = 0;
};

sf_count_t vLength(void *user) { return static_cast<MemoryFile *>(user)->bytes.size(); }

// SEEK_SET leaves the base at 0. A target before the start is held at 0; one past the end is kept,
// and the bytes grow only on a write.
sf_count_t vSeek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = f->pos;
    else if (whence == SEEK_END)
        base = f->bytes.size();
    f->pos = std::max<sf_count_t>(0, base + offset);
    return f->pos;
}

sf_count_t vRead(void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // At or past the end the difference is zero or less, so nothing is read and 0 is returned.
    const sf_count_t n = std::clamp<sf_count_t>(f->bytes.size() - f->pos, 0, count);
    std::memcpy(ptr, f->bytes.constData() + f->pos, static_cast<size_t>(n));
    f->pos += n;
    return n;
}

sf_count_t vWrite(const void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // Overwrites in place and grows only past the end, because libsndfile goes back to the header:
    // 44 bytes written at 0 of a 144-byte file leave its size at 144.
    const sf_count_t end = f->pos + count;
    if (end > f->bytes.size())
        f->bytes.resize(static_cast<qsizetype>(end));
    std::memcpy(f->bytes.data() + f->pos, ptr, static_cast<size_t>(count));
    f->pos = end;
    return count;
}

sf_count_t vTell(void *user) { return static_cast<MemoryFile *>(user)->pos; }
} // namespace

QByteArray MediaImpl::mono16(const std::vector<short> &samples, int sampleRate)
{
    MemoryFile file;
    SF_VIRTUAL_IO io{vLength, vSeek, vRead, vWrite, vTell};
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!sf)
        return QByteArray();
    const sf_count_t n = static_cast<sf_count_t>(samples.size());
    // No samples still give a file, with a header alone; a short write discards the whole result.
    const bool ok = n == 0 || sf_write_short(sf, samples.data(), n) == n;
    // Closing brings the sizes in the header up to date, so the bytes are taken only after it.
    sf_close(sf);
    return ok ? file.bytes : QByteArray();
}

} // namespace Platform
