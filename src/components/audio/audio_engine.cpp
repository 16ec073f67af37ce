#include "components/audio/audio_engine.h"

#include "components/audio/devices/audio_api.h"
#include "components/audio/devices/audio_device_settings.h"
#include "components/audio/devices/null_audio_device.h"

namespace oq {

namespace {
// The status bar follows the server's figures about once a second.
constexpr int kSummaryIntervalMs = 1000;
// How often a lost output asks whether its server is back: well within the two seconds a player
// would wait for the sound to return.
constexpr int kReconnectIntervalMs = 250;
}  // namespace

AudioEngine::AudioEngine(const SettingsStore& settings, QObject* parent)
    : AudioEngine(nullptr, nullptr, parent) {
    settings_ = &settings;
}

AudioEngine::AudioEngine(std::unique_ptr<AudioOutputDevice> output,
                         std::unique_ptr<AudioInputDevice> input, QObject* parent)
    : QObject(parent),
      channels_(mixer_),
      injectedOutput_(std::move(output)),
      injectedInput_(std::move(input)) {
    summaryTimer_.setInterval(kSummaryIntervalMs);
    connect(&summaryTimer_, &QTimer::timeout, this, &AudioEngine::checkSummary);
    reconnectTimer_.setInterval(kReconnectIntervalMs);
    connect(&reconnectTimer_, &QTimer::timeout, this, &AudioEngine::tryToReconnect);
}

AudioEngine::~AudioEngine() {
    stopCapture();
    stop();
}

int AudioEngine::periodFrames() const {
    if (injectedOutput_) return injectedOutput_->format().periodFrames;
    return AudioDeviceSettings::read(*settings_).periodFrames;
}

bool AudioEngine::play(AudioOutputDevice& device) {
    // The mixer learns the rate while nothing renders.
    mixer_.setDeviceRate(device.format().sampleRate);
    if (!device.start(renderer_ ? *renderer_ : static_cast<AudioRenderer&>(mixer_))) return false;
    output_ = &device;
    summary_ = device.description();
    summaryTimer_.start();
    return true;
}

void AudioEngine::checkSummary() {
    if (!output_) return;
    if (!output_->isRunning()) return playSilentlyAfterLoss();
    const QString now = output_->description();
    if (now == summary_) return;
    summary_ = now;
    emit deviceSummaryChanged(now);
}

// The server went away and took the stream with it: the pads go on on a silent clock at the
// same rate (a looping pad keeps looping, to be heard again once the server is back), the player
// is told, and the engine waits for the server to come back.
void AudioEngine::playSilentlyAfterLoss() {
    const QString lost = output_->description();
    const int rate = output_->format().sampleRate;
    output_->stop();
    output_ = nullptr;
    ++reconnectRound_;
    openedOutput_ = std::make_unique<NullOutputDevice>(AudioStreamFormat{rate, periodFrames(), 2});
    play(*openedOutput_);
    emit statusNotice(tr("Sound device stopped (%1): playing silently").arg(lost));
    emit deviceSummaryChanged(summary_);
    if (settings_ && playing_.api != AudioApi::None) reconnectTimer_.start();
}

// Asking the server and opening the device happen on the worker: a server that is back but slow
// to answer never holds up the window.
void AudioEngine::tryToReconnect() {
    if (reconnecting_) return;
    reconnecting_ = true;
    using Device = std::shared_ptr<AudioOutputDevice>;
    JobCallbacks<Device> callbacks;
    callbacks.done = [this, round = reconnectRound_](Device device) {
        reconnecting_ = false;
        if (device && round == reconnectRound_) reconnect(std::move(device));
    };
    callbacks.failed = [this](const QString&) { reconnecting_ = false; };
    jobs_.run<Device>(
        this,
        [wanted = playing_](JobControl&) -> Device {
            if (!audioApiUnavailableReason(wanted.api).isEmpty()) return nullptr;
            QString failure;
            return openOutputDevice(wanted, failure);
        },
        std::move(callbacks));
}

// Nothing renders while the devices change hands, and the sounds the pads were making go on.
void AudioEngine::reconnect(std::shared_ptr<AudioOutputDevice> device) {
    output_->stop();
    mixer_.setDeviceRate(device->format().sampleRate);
    if (!device->start(mixer_)) {  // gone again already: silence until the next try
        mixer_.setDeviceRate(output_->format().sampleRate);
        output_->start(mixer_);
        return;
    }
    reconnectTimer_.stop();
    openedOutput_ = std::move(device);
    output_ = openedOutput_.get();
    summary_ = output_->description();
    emit statusNotice(tr("Sound device back: %1").arg(summary_));
    emit deviceSummaryChanged(summary_);
}

bool AudioEngine::start() {
    if (output_) return true;
    QString failure;
    AudioOutputDevice* device = injectedOutput_.get();
    if (!device) {
        playing_ = AudioDeviceSettings::read(*settings_);
        playing_.api = resolveAudioApi(playing_.api);
        openedOutput_ = openOutputDevice(playing_, failure);
        device = openedOutput_.get();
    }
    if (device && play(*device)) return true;
    if (device) failure = device->errorText();
    openedOutput_ = std::make_unique<NullOutputDevice>(AudioStreamFormat{48000, periodFrames(), 2});
    play(*openedOutput_);
    emit statusNotice(tr("Sound device could not be opened (%1): playing silently").arg(failure));
    return false;
}

void AudioEngine::stop() {
    reconnectTimer_.stop();
    ++reconnectRound_;
    if (!output_) return;
    summaryTimer_.stop();
    output_->stop();
    output_ = nullptr;
    openedOutput_.reset();
    mixer_.resetWhileStopped();
    channels_.soundsCutOff();
    emit stopped();
}

void AudioEngine::setRenderer(AudioRenderer* renderer) {
    if (renderer == renderer_) return;
    const bool running = isRunning();
    if (running) stop();
    renderer_ = renderer;
    if (running && renderer != nullptr) start();
}

bool AudioEngine::restart() {
    stop();
    return start();
}

AudioStreamFormat AudioEngine::silenceFormat(int channels) const {
    // Silence, when it comes to that, runs at the output's rate.
    return {output_ ? output_->format().sampleRate : 48000, periodFrames(), channels};
}

AudioInputDevice* AudioEngine::openInput(int channels, QString& failure) {
    stopCapture();
    if (injectedInput_) return injectedInput_.get();
    openedInput_ = settings_ ? openInputDevice(AudioDeviceSettings::read(*settings_), channels,
                                               silenceFormat(channels).sampleRate, failure)
                             : std::make_unique<NullInputDevice>(silenceFormat(channels));
    return openedInput_.get();
}

bool AudioEngine::startCapture(AudioCaptureSink& sink, int channels) {
    QString failure;
    AudioInputDevice* device = openInput(channels, failure);
    if (device && device->start(sink)) {
        input_ = device;
        return true;
    }
    if (device) failure = device->errorText();
    openedInput_ = std::make_unique<NullInputDevice>(silenceFormat(channels));
    openedInput_->start(sink);
    input_ = openedInput_.get();
    emit statusNotice(
        tr("Recording device could not be opened (%1): recording silence").arg(failure));
    return false;
}

AudioInputDevice& AudioEngine::openCapture(int channels) {
    QString failure;
    input_ = openInput(channels, failure);
    if (!input_) {
        openedInput_ = std::make_unique<NullInputDevice>(silenceFormat(channels));
        input_ = openedInput_.get();
        emit statusNotice(
            tr("Recording device could not be opened (%1): recording silence").arg(failure));
    }
    return *input_;
}

void AudioEngine::stopCapture() {
    if (!input_) return;
    input_->stop();
    input_ = nullptr;
    openedInput_.reset();
}

QString AudioEngine::outputDescription() const {
    return output_ ? output_->description() : QString();
}

}  // namespace oq
