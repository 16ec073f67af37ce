/*
 * Measures how long the program takes to answer a note played by a JackPeer: a wave pad and a MIDI
 * slot are set up on the real dispatcher, and the program's JACK audio output and MIDI ports are
 * joined to the peer. start() repeats a first pair of notes until both a sound and a MIDI answer
 * come back; play() then sends pairs at random offsets within a period and, for each pair, finds
 * the first sound frame and first MIDI frame after it. play() reads the output's period, so it
 * needs a successful start().
 */
#include "support/live_probe.h"

#include "components/audio/devices/jack_output_device.h"
#include "support/midi_slot.h"
#include "support/wave_files.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <random>

using namespace oq;

namespace {

// The pad note of each pair waits at least this many cycles after the message before it, so one
// pair's answers end before the next pair starts.
constexpr int kGapCycles = 3;

void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Where the first of `frames` (in order) at or after `from` and before `to` is, from `note`.
std::optional<long> firstAnswer(const std::vector<jack_nframes_t>& frames, std::size_t skip,
                                long from, long to, long note) {
    // Starting at `skip` leaves out entries logged before this run; lower_bound relies on the peer
    // logging frames in ascending order.
    const auto first =
        std::lower_bound(frames.begin() + std::ptrdiff_t(skip), frames.end(), jack_nframes_t(from));
    // nullopt when no frame falls in [from, to).
    if (first == frames.end() || long(*first) >= to) return std::nullopt;
    return long(*first) - note;
}

}  // namespace

LiveProbe::LiveProbe()
    : audio_(std::make_unique<JackOutputDevice>(peer_.soundDevice())),
      dispatcher_(context_, events_, audio_, midiOut_, prompts_),
      pump_(midiIn_, dispatcher_) {}

QString LiveProbe::start() {
    const QString burst = dir_.filePath(QStringLiteral("burst.wav"));
    // Constant full-scale samples keep the whole burst non-silent, so each of its frames can show
    // in the peer's soundFrames().
    if (!writeTestWave(burst, 48000, 1, kBurstFrames, [](long, int) { return 1.0f; }))
        return QStringLiteral("the pad's sound could not be written");
    NoteSlot& pad = context_.NoteSlots.edit(kPadNote);
    pad.NoteFunction = SlotFunction::Wave;
    pad.WavePlayMode = PlayMode::Once;
    pad.WaveLooped = pad.WaveHoldToPlay = pad.WaveToggleOnOff = pad.WavePlaying = false;
    pad.WaveFileName = burst;
    pad.WaveAssigned = true;
    pad.WaveFrequency = pad.WaveVolume = pad.WavePan = 0;
    makeMidiSlot(context_, kSlotNote);
    dispatcher_.tableReplaced();
    if (!audio_.start() || audio_.outputDevice() == nullptr)
        return QStringLiteral("the JACK output did not start");
    // indexOf gives -1 when the peer's port is not listed, and the open's failure text is
    // returned.
    if (!midiIn_.open(int(midiIn_.deviceNames().indexOf(peer_.playingPort()))))
        return midiIn_.errorText();
    if (!midiOut_.open(int(midiOut_.deviceNames().indexOf(peer_.listeningPort()))))
        return midiOut_.errorText();
    // Until the sound is decoded and every connection has reached the server's graph.
    QElapsedTimer clock;
    clock.start();
    // Each round sends another pair, so a note lost before the connections settle is followed by
    // another 50 ms later.
    while (peer_.received().empty() || peer_.soundFrames().empty()) {
        if (clock.elapsed() > 20000) {
            return QStringLiteral(
                       "no answer to a first note within 20 s: %1 messages, %2 frames "
                       "of sound, %3 notes sent, on %4")
                .arg(peer_.received().size())
                .arg(peer_.soundFrames().size())
                .arg(peer_.sentFrames().size())
                .arg(audio_.outputDescription());
        }
        peer_.send({144, kPadNote, 127});
        peer_.send({144, kSlotNote, 127});
        runEventLoop(50);
    }
    // Lets the last warm-up notes' answers arrive before play() takes its starting counts.
    runEventLoop(100);
    return QString();
}

LiveProbe::Answers LiveProbe::play(int notes, unsigned seed, const std::function<void()>& wait) {
    // These counts mark where this run's entries begin in the peer's logs.
    const std::size_t sentBefore = peer_.sentFrames().size();
    const std::size_t heardBefore = peer_.receivedFrames().size();
    const std::size_t soundBefore = peer_.soundFrames().size();
    const auto period = jack_nframes_t(audio_.outputDevice()->format().periodFrames);
    std::mt19937 random(seed);
    std::vector<jack_nframes_t> offsets;
    // Each offset lies in [0, period), and one seed always gives the same offsets.
    for (int note = 0; note < notes; ++note) offsets.push_back(random() % period);
    const std::size_t messages = 2 * offsets.size();
    std::size_t queued = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const std::size_t sent = peer_.sentFrames().size() - sentBefore;
        // The peer's queue takes 1024.
        for (; queued < messages && queued - sent < 1000; queued += 2) {
            const jack_nframes_t offset = offsets[queued / 2];
            peer_.send({144, kPadNote, 127}, offset, kGapCycles);
            peer_.send({144, kSlotNote, 127}, offset);
        }
        wait();  // the last note's cycle is over after this too
        // Stops when every message has gone out, or after 120 s however many have.
        if (sent == messages || clock.elapsed() > 120000) break;
    }

    const std::vector<jack_nframes_t> sent = peer_.sentFrames();
    const std::vector<jack_nframes_t> heard = peer_.receivedFrames();
    const std::vector<jack_nframes_t> sounding = peer_.soundFrames();
    Answers answers;
    // Note n's frame is the sent frame of its pad message at index sentBefore + 2n; its slot
    // message follows at the next index.
    for (std::size_t note = 0; sentBefore + 2 * note < sent.size() && note < offsets.size();
         ++note) {
        const long frame = long(sent[sentBefore + 2 * note]);
        const long next = sentBefore + 2 * note + 2 < sent.size()
                              ? long(sent[sentBefore + 2 * note + 2])
                              : std::numeric_limits<long>::max();
        // The answers to the note before are over by the cycle before this note's.
        const long from = frame - long(period), to = next - long(period);
        answers.sound.push_back(firstAnswer(sounding, soundBefore, from, to, frame));
        answers.midiOut.push_back(firstAnswer(heard, heardBefore, from, to, frame));
    }
    return answers;
}

void LiveProbe::stalled() {
    // A busy wait holds the thread for 50 ms with no events run, then events run for another 50
    // ms.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < until) {
    }
    runEventLoop(50);
}

void LiveProbe::idle() {
    runEventLoop(100);
}

// The index is fraction × size, capped at the last: with 10 values, 0.5 picks the sixth smallest
// and 1.0 the largest; an empty list gives 0.
long percentile(std::vector<long> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}
