#pragma once

#include "components/audio/devices/audio_device.h"
#include "components/audio/devices/audio_device_settings.h"
#include "components/audio/playback/engine_wave_channels.h"
#include "components/audio/playback/wave_mixer.h"
#include "components/settings/settings_store.h"
#include "components/worker/background_jobs.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace oq {

// The program's sound: the mixer with the pads' channels and the editor's player, the output
// device it plays through and, while recording, an input device. When the chosen device cannot
// be opened the engine plays silently at real time and says so in a status notice. When its
// server goes away while it plays (a desktop session restarting PulseAudio or PipeWire, JACK
// stopped), it plays on silently, says so, and goes back to the same device by itself as soon
// as the server answers again.
class AudioEngine : public QObject {
    Q_OBJECT
  public:
    // Plays through the devices chosen in the settings group "Audio".
    explicit AudioEngine(const SettingsStore& settings, QObject* parent = nullptr);
    // Plays through `output` (tests: the offline device) and records from `input`, or from
    // silence without one.
    explicit AudioEngine(std::unique_ptr<AudioOutputDevice> output,
                         std::unique_ptr<AudioInputDevice> input = nullptr,
                         QObject* parent = nullptr);
    ~AudioEngine() override;

    // Opens the output and starts it. False when it plays on the null device instead.
    bool start();
    // Stops the output and forgets every sound that was playing.
    void stop();
    // Stops and starts again with the settings as they are now.
    bool restart();
    bool isRunning() const { return output_ != nullptr; }

    // Starts recording into `sink`, mono or stereo; false when it records silence instead.
    bool startCapture(AudioCaptureSink& sink, int channels);
    // Opens the recording device for `channels` without starting it, for a recorder that starts
    // and stops it itself; where it cannot be opened, silence at real time, with a notice.
    // Valid until the next openCapture(), startCapture() or stopCapture().
    AudioInputDevice& openCapture(int channels);
    void stopCapture();

    // What the output device calls each period, in the mixer's stead: a renderer that plays
    // the period's notes and then mixes (the live side); null: the mixer. Set before start():
    // set while the output runs, it stops the output first, since the device may be inside the
    // renderer it had, and starts it again with a new one.
    void setRenderer(AudioRenderer* renderer);
    AudioRenderer* renderer() const { return renderer_; }

    EngineWaveChannels& channels() { return channels_; }
    WaveMixer& mixer() { return mixer_; }
    // The running devices, or null.
    AudioOutputDevice* outputDevice() const { return output_; }
    AudioInputDevice* inputDevice() const { return input_; }
    // "JACK 48 kHz 5.3 ms", "no sound device"; "" while stopped.
    QString outputDescription() const;

  signals:
    // The output stopped and every sound with it; nothing renders until the next start.
    void stopped();
    // A short notice for the status bar.
    void statusNotice(const QString& text);
    // The output's description changed while it played: the latency a server reports moved,
    // or it counted another underrun.
    void deviceSummaryChanged(const QString& text);

  private:
    bool play(AudioOutputDevice& device);
    AudioInputDevice* openInput(int channels, QString& failure);
    AudioStreamFormat silenceFormat(int channels) const;
    int periodFrames() const;
    void checkSummary();
    void playSilentlyAfterLoss();
    void tryToReconnect();
    void reconnect(std::shared_ptr<AudioOutputDevice> device);

    const SettingsStore* settings_ = nullptr;
    WaveMixer mixer_;
    EngineWaveChannels channels_;
    AudioRenderer* renderer_ = nullptr;
    std::unique_ptr<AudioOutputDevice> injectedOutput_;
    std::unique_ptr<AudioInputDevice> injectedInput_;
    std::shared_ptr<AudioOutputDevice> openedOutput_;
    std::unique_ptr<AudioInputDevice> openedInput_;
    AudioOutputDevice* output_ = nullptr;
    AudioInputDevice* input_ = nullptr;
    QTimer summaryTimer_;
    QString summary_;
    // The devices playing, their API resolved: what a lost output goes back to.
    AudioDeviceSettings playing_;
    QTimer reconnectTimer_;
    bool reconnecting_ = false;   // a device is being opened on the worker
    quint64 reconnectRound_ = 0;  // a stop or a new start makes an open in flight come too late
    // Destroyed first, so no open outlives the engine.
    BackgroundJobs jobs_{1};
};

}  // namespace oq
