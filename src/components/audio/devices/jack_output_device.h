#pragma once

#include "components/audio/devices/audio_device.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace oq {

class JackClient;

// Stereo float playback through the program's own JACK client, at the server's rate and period.
// The sound is rendered in that client's one process callback, after MIDI In is read and before
// MIDI Out is written, so the renderer gets each note at its frame and answers in its cycle.
class JackOutputDevice : public AudioOutputDevice {
  public:
    // An empty name plays into the server's physical outputs, else into the client of that name.
    explicit JackOutputDevice(QString deviceName);
    ~JackOutputDevice() override;

    // Finds the server and the device without playing yet, so the mixer can learn the rate.
    bool open();
    // Opens when open() was not called, then plays the renderer's sound into the device.
    bool start(AudioRenderer& renderer) override;
    void stop() override;
    // False as well once the server went away.
    bool isRunning() const override;
    AudioStreamFormat format() const override { return format_; }
    QString description() const override;
    QString errorText() const override { return error_; }
    int underrunCount() const override;

  private:
    bool fail(const QString& reason);

    QString deviceName_;
    std::shared_ptr<JackClient> client_;
    QStringList devicePorts_;  // left, right
    AudioRenderer* renderer_ = nullptr;
    AudioStreamFormat format_;
    int xrunsAtStart_ = 0;
    QString error_;
};

}  // namespace oq
