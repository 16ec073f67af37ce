/*
 * Plays a stretch of the document through the engine's player voice: play picks the frames, wraps
 * a snapshot of the current pieces in a PieceStream and starts the voice, and a timer reports
 * progress until stop or the player's end calls finish. The stream holds its own pointer to that
 * version, so later edits don't change what is heard.
 */
#include "components/editor/wave_player.h"

#include <algorithm>
#include <vector>

namespace oq {

namespace {

// Frames [from, to) of one version of the wave, as the mixer reads them on the audio thread.
class PieceStream : public FrameStream {
  public:
    // The sample buffer is sized once here for kMostReadFrames frames, so read on the audio thread
    // never allocates; count must not exceed that.
    PieceStream(const WaveSnapshot& wave, qint64 from, qint64 to)
        : pieces_(wave.pieces),
          rate_(wave.sampleRate),
          from_(from),
          frames_(to - from),
          samples_(static_cast<std::size_t>(kMostReadFrames * wave.channels)) {}

    int channels() const noexcept override { return pieces_->channels(); }
    int sampleRate() const noexcept override { return rate_; }
    std::int64_t frames() const noexcept override { return frames_; }

    void read(std::int64_t first, int count, float* out) const noexcept override {
        const int channels = pieces_->channels();
        pieces_->read(from_ + first, count, samples_.data());
        for (int i = 0; i < count * channels; ++i) {
            const std::int64_t frame = first + i / channels;
            // PieceList::read goes on past to into the rest of the wave, so frames outside the
            // stream are silenced here: from 100, to 150, first 40 and count 20 keep frames 40..49
            // and zero 50..59.
            out[i] = frame >= 0 && frame < frames_
                         ? samples_[static_cast<std::size_t>(i)] * (1.0f / 32768.0f)
                         : 0.0f;
        }
    }

  private:
    std::shared_ptr<const PieceList> pieces_;
    int rate_;
    std::int64_t from_;
    std::int64_t frames_;
    mutable std::vector<std::int16_t> samples_;  // the audio thread's alone
};

constexpr int kProgressMilliseconds = 50;

}  // namespace

WavePlayer::WavePlayer(WaveDocument& document, EngineWaveChannels& channels, QObject* parent)
    : QObject(parent), document_(document), channels_(channels) {
    timer_.setInterval(kProgressMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &WavePlayer::tick);
    connect(&channels_, &EngineWaveChannels::playerEnded, this, [this] {
        // Checked so that an end arriving after stop, which has already finished, emits no second
        // 100.
        if (playing_) finish();
    });
}

WavePlayer::~WavePlayer() {
    if (playing_) channels_.player().stop();
}

void WavePlayer::play() {
    if (playing_) stop();
    if (document_.isEmpty()) return;
    if (document_.hasSelection()) {
        from_ = document_.selectionStart();
        to_ = document_.selectionEnd();
    } else {
        // A cursor at the end replays from the start.
        from_ = document_.cursor() < document_.length() ? document_.cursor() : 0;
        to_ = document_.length();
    }
    channels_.player().start(std::make_shared<PieceStream>(document_.snapshot(), from_, to_));
    playing_ = true;
    timer_.start();
    emit progress(0.0);
}

void WavePlayer::stop() {
    if (!playing_) return;
    channels_.player().stop();
    finish();
}

qint64 WavePlayer::position() const {
    if (!playing_) return -1;
    return std::min(from_ + channels_.player().position(), to_);
}

void WavePlayer::tick() {
    if (!playing_) return;
    const double done = static_cast<double>(position() - from_) / static_cast<double>(to_ - from_);
    // Capped below 100 so that only finish reports 100; from 1000, to 3000 and position 1500 give
    // 25.
    emit progress(std::min(done * 100.0, 99.9));
}

void WavePlayer::finish() {
    playing_ = false;
    timer_.stop();
    emit progress(100.0);
}

}  // namespace oq
