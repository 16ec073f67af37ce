#pragma once

#include "components/editor/wave_document.h"
#include "components/worker/background_jobs.h"

#include <QObject>
#include <QString>

#include <optional>

namespace oq {

// Re-saves a take after every edit that changed it, on the worker, so the window never waits
// for the disk: the version of the wave at the time of the edit is written to a temporary file
// beside the take and renamed over it. Saves run one at a time in edit order; a newer save
// replaces one that has not started yet, since it holds every edit of the older one.
class TakeSaver : public QObject {
    Q_OBJECT
  public:
    explicit TakeSaver(BackgroundJobs& jobs, QObject* parent = nullptr);

    void save(const WaveDocument& document, const QString& path);
    bool pending() const { return running_ || next_.has_value(); }
    // Blocks until the take on disk holds the last edit: before anything reads the take file.
    void waitForPending();

  signals:
    void failed(const QString& reason);

  private:
    struct Request {
        WaveSnapshot wave;
        QString path;
    };
    void start(Request request);
    void finished(const QString& error);

    BackgroundJobs& jobs_;
    bool running_ = false;
    std::optional<Request> next_;
    Job job_;
};

}  // namespace oq
