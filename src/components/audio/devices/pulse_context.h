#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

namespace oq {

enum class PulseDirection { Output, Input };

// A sink (Output) or a source (Input, monitors of sinks included) as the server lists it.
struct PulseDeviceInfo {
    QString name;         // "oq_null_sink", unique on the server
    QString description;  // "Null Output", what people see
    int sampleRate = 48000;
    int channels = 2;
};

// A connection to the PulseAudio server (or PipeWire's pulse server) with a threaded main loop of
// its own. libpulse calls back on the loop's thread with the loop's lock held; the calls here
// take that lock themselves and wait at most a few seconds for the server.
class PulseContext {
  public:
    PulseContext() = default;
    ~PulseContext();
    PulseContext(const PulseContext&) = delete;
    PulseContext& operator=(const PulseContext&) = delete;

    // Connects without ever starting a server; false, with errorText(), when none answers.
    bool connect(const char* threadName);
    void disconnect();
    bool isConnected() const { return context_ != nullptr; }
    QString errorText() const { return error_; }

    std::vector<PulseDeviceInfo> devices(PulseDirection direction);
    // The device called `wanted` by name or description, or the server's default one for "".
    std::optional<PulseDeviceInfo> find(PulseDirection direction, const QString& wanted);

    pa_threaded_mainloop* loop() const { return loop_; }
    pa_context* context() const { return context_; }

    // Holds the loop's lock while it lives: nothing calls back meanwhile.
    class Lock {
      public:
        explicit Lock(const PulseContext& pulse);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        pa_threaded_mainloop* loop_;
    };
    // With the lock held: waits for the loop's signal until `done` holds. False when the context
    // failed or the server took too long; errorText() says which.
    bool waitFor(const std::function<bool()>& done);

  private:
    bool fail(const QString& reason);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    QString error_;
};

// The names the audio setup dialog offers: descriptions, or the name where two share one.
QStringList pulseDeviceNames(PulseDirection direction);

}  // namespace oq
