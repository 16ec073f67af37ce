/*
 * Gives each mixer voice a channel object on the user-interface thread. Small files load at once
 * through the sample cache, while load and large presses send a decode to the owner's background
 * jobs, whose result counts only if no later decode or cancel has raised latestDecode_. A start
 * made during a decode waits in startWhenDecoded_ until the buffer arrives. The owner polls the
 * mixer for ended sounds, maps voices to pad notes or the player, and merges the decodes since
 * none ran into one progress figure.
 */
#include "components/audio/playback/engine_wave_channels.h"

#include "base/pads.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace oq {

namespace {

// A file this small decodes at a press in a few milliseconds at most, sooner than a trip to the
// worker and back, so the pad still sounds in the very next period.
constexpr qint64 kDecodeAtPressBytes = 256 * 1024;

QString fileMissing() {
    return QCoreApplication::translate("oq::EngineWaveChannels", "the file does not exist");
}

}  // namespace

MixerWaveChannel::MixerWaveChannel(EngineWaveChannels& owner, int voice)
    : owner_(owner), mixer_(owner.mixer_), cache_(owner.cache_), voice_(voice) {}

bool MixerWaveChannel::setFileName(const QString& path) {
    // A new file replaces whatever sounds now.
    if (playing_) stop();
    cancelDecode();
    if (path.isEmpty()) {
        take(QString(), nullptr);
        return true;
    }
    // Decodes on this thread through the cache; prepare sends files of at most 256 KiB, missing
    // files and empty paths here.
    LoadedSamples loaded = cache_.load(path);
    if (!loaded.buffer) {
        fail(loaded.error);
        return false;
    }
    take(path, std::move(loaded.buffer));
    return true;
}

bool MixerWaveChannel::load(const QString& path) {
    if (playing_) stop();
    cancelDecode();
    if (path.isEmpty()) return setFileName(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        // The cached copy of a file gone from disk is forgotten.
        cache_.forget(path);
        fail(fileMissing());
        return false;
    }
    if (auto buffer = cache_.find(path, info)) {
        take(path, std::move(buffer));
    } else {
        startDecode(path, info);
    }
    return true;
}

FileReadiness MixerWaveChannel::prepare(const QString& path) {
    if (playing_) stop();
    // A second press on a file already decoding leaves that decode running instead of restarting
    // it.
    if (decoding_ && path == fileName_) return FileReadiness::Decoding;
    const QFileInfo info(path);
    // Example: a 1 MiB file not in the cache goes to the worker and returns Decoding; a 100 KiB
    // file decodes here.
    if (!path.isEmpty() && info.isFile() && info.size() > kDecodeAtPressBytes) {
        // Decoded already and unchanged on disk, or else off to the worker.
        if (auto buffer = cache_.find(path, info)) {
            cancelDecode();
            take(path, std::move(buffer));
            return FileReadiness::Ready;
        }
        cancelDecode();
        startDecode(path, info);
        return FileReadiness::Decoding;
    }
    return setFileName(path) ? FileReadiness::Ready : FileReadiness::Failed;
}

void MixerWaveChannel::take(const QString& path, std::shared_ptr<const SampleBuffer> buffer) {
    buffer_ = std::move(buffer);
    fileName_ = path;
    lastError_.clear();
}

void MixerWaveChannel::fail(const QString& error) {
    buffer_.reset();
    fileName_.clear();
    lastError_ = error;
}

void MixerWaveChannel::startDecode(const QString& path, const QFileInfo& info) {
    // An empty buffer with the path set lets start wait and lets prepare recognise the same file.
    take(path, nullptr);
    decoding_ = true;
    // Each callback captures this number; cancelDecode and any newer decode raise latestDecode_,
    // so results and progress from an earlier decode are ignored.
    const quint64 decode = ++latestDecode_;
    const SampleCache::Stamp stamp = SampleCache::stampOf(info);
    owner_.decodeBegins(voice_);
    JobCallbacks<LoadedSamples> callbacks;
    callbacks.done = [this, decode, path, stamp](LoadedSamples loaded) {
        decoded(decode, path, stamp, std::move(loaded));
    };
    callbacks.failed = [this, decode, path, stamp](const QString& error) {
        decoded(decode, path, stamp, LoadedSamples{nullptr, error});
    };
    callbacks.progress = [this, decode](int percent) {
        if (decode == latestDecode_ && decoding_) owner_.decodeAdvanced(voice_, percent);
    };
    decode_ = owner_.jobs_.run<LoadedSamples>(
        &owner_,
        [path](JobControl& control) {
            return loadSampleFile(path, [&control](int percent) {
                control.reportProgress(percent);
                return !control.isCanceled();
            });
        },
        std::move(callbacks));
}

void MixerWaveChannel::cancelDecode() {
    if (!decoding_) return;
    decode_.cancel();
    // Dropping the job and raising latestDecode_ means a result already on its way is discarded by
    // decoded.
    decode_ = Job();
    decoding_ = false;
    startWhenDecoded_ = false;
    ++latestDecode_;
    owner_.decodeEnds(voice_);
}

void MixerWaveChannel::decoded(quint64 decode, const QString& path, const SampleCache::Stamp& stamp,
                               LoadedSamples loaded) {
    // A stale or cancelled decode returns here without touching the channel or the progress count.
    if (decode != latestDecode_ || !decoding_) return;
    decoding_ = false;
    decode_ = Job();
    // Cleared before the result is looked at, so neither outcome leaves a start pending.
    const bool startNow = std::exchange(startWhenDecoded_, false);
    owner_.decodeEnds(voice_);
    if (!loaded.buffer) {
        cache_.forget(path);
        fail(loaded.error);
        // start() set playing_ while waiting; a failed decode means nothing will sound.
        playing_ = false;
        owner_.channelLoaded(voice_, false, lastError_);
        return;
    }
    cache_.remember(path, loaded.buffer, stamp);
    take(path, std::move(loaded.buffer));
    // Only now does a start made during the decode reach the mixer.
    if (startNow) mixer_.start(voice_, buffer_);
    owner_.channelLoaded(voice_, true, QString());
}

void MixerWaveChannel::setFrequency(int hertz) {
    // Zero or below passes 0; anything else is clamped to 100..100000, so 50 becomes 100 and
    // 200000 becomes 100000.
    mixer_.setRate(voice_, hertz <= 0 ? 0 : std::clamp(hertz, 100, 100000));
}

void MixerWaveChannel::setLooping(bool looping) {
    mixer_.setLooping(voice_, looping);
}

// Volume and pan are kept so each setter can send both together.
void MixerWaveChannel::setVolume(int volume) {
    volume_ = volume;
    mixer_.setVolumeAndPan(voice_, volume_, pan_);
}

void MixerWaveChannel::setPan(int pan) {
    pan_ = pan;
    mixer_.setVolumeAndPan(voice_, volume_, pan_);
}

bool MixerWaveChannel::start() {
    if (decoding_) {
        startWhenDecoded_ = true;
        // isPlaying reports true at once, though the mixer gets the voice only in decoded.
        playing_ = true;
        return true;
    }
    if (!buffer_) {
        lastError_ = QCoreApplication::translate("oq::EngineWaveChannels", "no sound is loaded");
        return false;
    }
    mixer_.start(voice_, buffer_);
    playing_ = true;
    return true;
}

void MixerWaveChannel::start(std::shared_ptr<const FrameStream> stream) {
    startWhenDecoded_ = false;
    mixer_.start(voice_, std::move(stream));
    playing_ = true;
}

void MixerWaveChannel::stop() {
    startWhenDecoded_ = false;
    mixer_.stop(voice_);
    playing_ = false;
}

void MixerWaveChannel::close() {
    stop();
    cancelDecode();
    buffer_.reset();
    fileName_.clear();
}

void MixerWaveChannel::playbackEnded() {
    playing_ = false;
    startWhenDecoded_ = false;
}

EngineWaveChannels::EngineWaveChannels(WaveMixer& mixer, QObject* parent)
    : WaveChannels(parent), mixer_(mixer) {
    // One channel per mixer voice, pads and player alike; -1 marks that no voice decodes yet.
    for (int voice = 0; voice < WaveMixer::kVoices; ++voice) {
        channels_[voice] = std::make_unique<MixerWaveChannel>(*this, voice);
    }
    decodePercent_.fill(-1);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &EngineWaveChannels::collectEvents);
    // Polls the mixer every 5 ms on this thread.
    timer_.start(5);
}

MixerWaveChannel& EngineWaveChannels::channel(int padNote) {
    Q_ASSERT(isPad(padNote));
    return *channels_[padNote - kFirstPad];
}

void EngineWaveChannels::collectEvents() {
    mixer_.collectEvents([this](int voice) { ended(voice); });
}

void EngineWaveChannels::soundsCutOff() {
    for (int voice = 0; voice < WaveMixer::kVoices; ++voice) {
        // The player voice is included, so it reports playerEnded.
        if (channels_[voice]->isPlaying()) ended(voice);
    }
}

void EngineWaveChannels::ended(int voice) {
    channels_[voice]->playbackEnded();
    if (voice == WaveMixer::kPlayerVoice) {
        emit playerEnded();
    } else {
        emit playbackEnded(kFirstPad + voice);
    }
}

void EngineWaveChannels::channelLoaded(int voice, bool ok, const QString& error) {
    if (voice != WaveMixer::kPlayerVoice) emit loaded(kFirstPad + voice, ok, error);
}

void EngineWaveChannels::decodeBegins(int voice) {
    // The clock starts with the first decode of a batch, when no decode is under way.
    if (batchBegun_ == batchEnded_) batchClock_.start();
    ++batchBegun_;
    decodePercent_[voice] = 0;
}

void EngineWaveChannels::decodeAdvanced(int voice, int percent) {
    decodePercent_[voice] = percent;
    reportProgress();
}

void EngineWaveChannels::decodeEnds(int voice) {
    decodePercent_[voice] = -1;
    ++batchEnded_;
    reportProgress();
}

// The decodes begun since none was under way count as one task: the ended ones whole, the
// running ones as far as they have come.
void EngineWaveChannels::reportProgress() {
    // With every decode ended the batch is reset, and 100 is sent only when progress was shown.
    if (batchEnded_ == batchBegun_) {
        batchBegun_ = batchEnded_ = 0;
        if (std::exchange(progressShown_, false)) emit loadProgress(100);
        return;
    }
    // Nothing is shown until the batch has run 300 ms; once shown, each change is reported.
    if (!progressShown_ && batchClock_.elapsed() < kMomentMilliseconds) return;
    progressShown_ = true;
    // Example: three begun, one ended, the others at 50 and 0 gives (100 + 50 + 0) / 3 = 50. Idle
    // voices hold -1 and count as 0; the figure stays at most 99 until all end.
    int percents = batchEnded_ * 100;
    for (int percent : decodePercent_) percents += std::max(percent, 0);
    emit loadProgress(std::min(percents / batchBegun_, 99));
}

}  // namespace oq
