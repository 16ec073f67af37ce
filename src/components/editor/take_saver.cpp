/*
 * Writes document snapshots to disk one at a time through the background jobs. save takes the
 * snapshot when called. While a save runs, a new request waits in next_ and replaces any request
 * already waiting there. finished clears the running state, reports an error through failed and
 * starts the waiting request. waitForPending drives this loop from the calling thread until
 * nothing is left.
 */
#include "components/editor/take_saver.h"

#include <QCoreApplication>
#include <QThread>

namespace oq {

TakeSaver::TakeSaver(BackgroundJobs& jobs, QObject* parent) : QObject(parent), jobs_(jobs) {}

void TakeSaver::save(const WaveDocument& document, const QString& path) {
    // The snapshot is taken now, so edits made after this call never reach this save.
    Request request{document.snapshot(), path};
    if (running_) {
        next_ = std::move(request);
        return;
    }
    start(std::move(request));
}

void TakeSaver::start(Request request) {
    running_ = true;
    JobCallbacks<QString> callbacks;
    // Both outcomes go through finished, so either one clears running_ and starts the queued
    // request.
    callbacks.done = [this](const QString& error) { finished(error); };
    callbacks.failed = [this](const QString& error) { finished(error); };
    job_ = jobs_.run<QString>(
        this,
        [request = std::move(request)](JobControl&) {
            return saveWave(request.wave, request.path);
        },
        std::move(callbacks));
}

void TakeSaver::finished(const QString& error) {
    running_ = false;
    // Cleared before start, which may assign a new job.
    job_ = Job();
    if (!error.isEmpty()) emit failed(error);
    if (next_) {
        Request request = std::move(*next_);
        next_.reset();
        start(std::move(request));
    }
}

void TakeSaver::waitForPending() {
    while (pending()) {
        job_.waitForFinished();
        // The result comes back as a queued call; take it, and start the save queued behind.
        QCoreApplication::sendPostedEvents();
        // Still running means the result has not been posted yet; waits briefly before checking
        // again.
        if (running_) QThread::msleep(1);
    }
}

}  // namespace oq
