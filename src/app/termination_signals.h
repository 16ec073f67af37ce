#pragma once

#include <QObject>

class QSocketNotifier;

namespace oq {

// SIGTERM, SIGINT and SIGHUP (a session logging out, a system shutting down, kill, Ctrl+C in a
// terminal) as an event of the user-interface thread: the handler only writes the signal's
// number into a pipe, and the event loop reads it from there. One instance, in main().
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // The signals' default actions come back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The first signal that arrived, 0 while none has.
    int arrived() const { return arrived_; }

  signals:
    // Once, for the first signal; those after it change nothing while the program ends.
    void terminationRequested(int signal);

  private:
    void read();

    QSocketNotifier* notifier_ = nullptr;
    int arrived_ = 0;
};

}  // namespace oq
