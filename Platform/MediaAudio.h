#pragma once
// What the media module's microphone and players share (MicrophoneModule.cpp,
// SoundOutModule.cpp); inside the module only, as it names Qt Multimedia.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QPointer>

namespace Platform::MediaAudio {

// Float where the device takes it, else 16-bit integers; an invalid format when neither.
inline QAudioFormat pickFormat(const QAudioDevice &device, int channels)
{
    QAudioFormat f;
    f.setSampleRate(44100); // the app's one rate, in and out
    f.setChannelCount(channels);
    for (auto kind : {QAudioFormat::Float, QAudioFormat::Int16}) {
        f.setSampleFormat(kind);
        if (device.isFormatSupported(f))
            return f;
    }
    return QAudioFormat();
}

// The Qt audio objects run events in their destructors: they are stopped and unhooked at
// once, and deleted later from the event loop, never inside one of our own calls.
template <class T>
void dropLater(QPointer<T> &object)
{
    if (!object)
        return;
    QObject::disconnect(object, nullptr, nullptr, nullptr);
    object->stop();
    object->deleteLater();
    object = nullptr;
}

} // namespace Platform::MediaAudio
