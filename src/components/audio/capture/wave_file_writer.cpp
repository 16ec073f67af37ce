/*
 * Records a take into a wave file on a thread of its own. start() opens the file with POSIX open,
 * hands the descriptor to libsndfile for 16-bit PCM WAV, and launches run(). run() drains the ring
 * in blocks of up to 8192 frames, updates the header and syncs at least every 250 ms, and sleeps
 * 10 ms between passes. close() sets stopping_, joins the thread, then closes the sound file and
 * the descriptor. A failed write or sync reports through onFailure_ and ends the thread, but the
 * file stays open until close().
 */
#include "components/audio/capture/wave_file_writer.h"

#include <sndfile.h>
#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace oq {

namespace {

constexpr int kBlockFrames = 8192;
// How often the header and the data reach the disk. A killed recording loses what came after:
// this interval, the poll and the frames still queued stay well within half a second.
constexpr auto kDurableInterval = std::chrono::milliseconds(250);
// The queue holds seconds; looking at it a hundred times a second keeps it nearly empty.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

bool WaveFileWriter::start(const QString& path, int channels, int rate, SampleRing& queue,
                           FailureHandler onFailure) {
    // A second start() first finishes the previous take and joins its thread.
    close();
    errorText_.clear();
    path_ = path;
    channels_ = channels;
    // The claim is held from here to close(), and released on each failure path below.
    claim_ = WriterClaim(path);
    descriptor_ =
        ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        claim_.release();
        errorText_ = QCoreApplication::translate("oq::WaveFileWriter", "Cannot create %1: %2")
                         .arg(path, systemError(errno));
        return false;
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // SF_FALSE leaves the descriptor open after sf_close, so close() closes it itself.
    file_ = sf_open_fd(descriptor_, SFM_WRITE, &info, SF_FALSE);
    if (!file_) {
        errorText_ = QCoreApplication::translate("oq::WaveFileWriter", "Cannot create %1: %2")
                         .arg(path, sf_strerror(nullptr));
        ::close(descriptor_);
        descriptor_ = -1;
        claim_.release();
        return false;
    }
    // Overs are clipped rather than wrapped around.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    queue_ = &queue;
    onFailure_ = std::move(onFailure);
    block_.assign(static_cast<std::size_t>(kBlockFrames) * channels, 0.0f);
    framesWritten_ = 0;
    // Cleared before the thread exists; constructing the std::thread makes these stores visible to
    // run().
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void WaveFileWriter::close() {
    if (!file_) return;
    stopping_.store(true, std::memory_order_release);
    // The thread must be done with file_ before sf_close, which also writes the final header.
    thread_.join();
    sf_close(file_);
    file_ = nullptr;
    ::close(descriptor_);
    descriptor_ = -1;
    claim_.release();
}

void WaveFileWriter::run() {
    auto lastDurable = std::chrono::steady_clock::now();
    for (;;) {
        // Whatever was queued before close() asked to stop is written by the drain below.
        const bool last = stopping_.load(std::memory_order_acquire);
        // A failed write ends the thread at once, without a final header update or sync.
        if (!drain()) return;
        const auto now = std::chrono::steady_clock::now();
        // The last pass always updates and syncs, whatever the interval.
        if (last || now - lastDurable >= kDurableInterval) {
            if (!makeDurable()) return;
            lastDurable = now;
        }
        if (last) return;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool WaveFileWriter::drain() {
    for (;;) {
        const std::size_t samples = queue_->read(block_.data(), block_.size(), channels_);
        if (samples == 0) return true;
        const sf_count_t frames = static_cast<sf_count_t>(samples / channels_);
        // Cleared so the disk-full check sees only what this write set.
        errno = 0;
        if (sf_writef_float(file_, block_.data(), frames) != frames) {
            fail(errno == ENOSPC
                     ? QCoreApplication::translate("oq::WaveFileWriter", "The disk is full.")
                     : QCoreApplication::translate("oq::WaveFileWriter", "Writing %1 failed: %2")
                           .arg(path_, sf_strerror(file_)));
            return false;
        }
        // Counts only frames libsndfile accepted.
        framesWritten_.fetch_add(frames, std::memory_order_relaxed);
    }
}

bool WaveFileWriter::makeDurable() {
    // Rewrites the header's sizes so the file plays up to this point.
    sf_command(file_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    // EINVAL means the descriptor does not support syncing; that alone does not fail the take.
    if (::fdatasync(descriptor_) != 0 && errno != EINVAL) {
        fail(QCoreApplication::translate("oq::WaveFileWriter", "Writing %1 failed: %2")
                 .arg(path_, systemError(errno)));
        return false;
    }
    return true;
}

void WaveFileWriter::fail(const QString& reason) {
    // Without a handler the failure goes unreported, but the thread still stops.
    if (onFailure_) onFailure_(reason);
}

}  // namespace oq
