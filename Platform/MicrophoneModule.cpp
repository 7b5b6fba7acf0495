// The media module's microphone behind Platform/Microphone.h: the default input over Qt
// Multimedia. Built into the media module, loaded when sound is first used (MediaModule.h).
#include "Platform/MediaAudio.h"
#include "Platform/MediaModule.h"
#include "Platform/Microphone.h"

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

#include <cstring>
#include <vector>

namespace Platform {

namespace {
using MediaAudio::dropLater;
using MediaAudio::pickFormat;

class QtMicrophone final : public Microphone {
public:
    ~QtMicrophone() override { stop(); }

    bool start(Delivery delivery) override
    {
        // A second start while a source exists is refused, and the running capture keeps its own
        // delivery.
        if (source_)
            return false;
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return false;
        format_ = pickFormat(device, 1);
        if (!format_.isValid())
            return false;
        source_ = new QAudioSource(device, format_);
        source_->setVolume(1.0); // the device's own level; Qt's input volume only attenuates
        QIODevice *io = source_->start();
        if (!io) {
            dropLater(source_);
            return false;
        }
        delivery_ = std::move(delivery);
        // The io device is also the context object, so the connection ends with it; conn_ is kept
        // so that stop() can cut it sooner.
        conn_ = QObject::connect(io, &QIODevice::readyRead, io, [this, io] { deliver(io); });
        return true;
    }

    void stop() override
    {
        // The signal is cut before the delivery is cleared, so no later readyRead enters deliver()
        // through this connection.
        QObject::disconnect(conn_);
        dropLater(source_);
        delivery_ = nullptr;
    }

private:
    void deliver(QIODevice *io)
    {
        const QByteArray bytes = io->readAll();
        if (bytes.isEmpty() || !delivery_)
            return;
        if (format_.sampleFormat() == QAudioFormat::Float) {
            samples_.resize(bytes.size() / sizeof(float));
            std::memcpy(samples_.data(), bytes.constData(), samples_.size() * sizeof(float));
        } else {
            // Anything but Float is read as 16-bit integers and scaled to run from -1 to just
            // under 1: -32768 gives -1.0, 16384 gives 0.5.
            const auto *in = reinterpret_cast<const qint16 *>(bytes.constData());
            samples_.resize(bytes.size() / sizeof(qint16));
            for (size_t i = 0; i < samples_.size(); ++i)
                samples_[i] = in[i] / 32768.0f;
        }
        // Calling a copy keeps the callable alive when it calls stop(), which clears delivery_
        // while the call is still running.
        auto d = delivery_; // the delivery may stop this microphone
        d(std::span<const float>(samples_.data(), samples_.size()));
    }

    QPointer<QAudioSource> source_;
    QMetaObject::Connection conn_;
    QAudioFormat format_;
    Delivery delivery_;
    // Reused from one delivery to the next; the span handed out points into it, so a receiver must
    // copy what it keeps past its call.
    std::vector<float> samples_;
};
} // namespace

namespace MediaImpl {
std::unique_ptr<Microphone> microphone() { return std::make_unique<QtMicrophone>(); }
bool inputAvailable() { return !QMediaDevices::defaultAudioInput().isNull(); }
} // namespace MediaImpl

} // namespace Platform
