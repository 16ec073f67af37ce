#pragma once
// Tests against the real JACK and PulseAudio servers skip without them, except on CI
// (CI=true), which starts both: there a missing server is a failure, and the failure shows
// what the server wrote when it was started (start_sound_servers keeps it in OQ_SERVER_LOGS).
#include "components/servers/jack_probe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>

#include <string>

inline QByteArray SoundServerLog(const char* file) {
    QFile log(qEnvironmentVariable("OQ_SERVER_LOGS") + '/' + QString::fromLatin1(file));
    if (!log.open(QIODevice::ReadOnly)) return "(no log: " + log.fileName().toUtf8() + ')';
    return log.readAll().right(2000);
}

// The folder's tests run alone only when it holds the file "uses_sound_servers" (see
// tests/CMakeLists.txt).
#ifndef OQ_USES_SOUND_SERVERS
#error "a test folder that uses the sound servers holds a file named uses_sound_servers"
#endif

#define REQUIRE_SOUND_SERVER(available, name)                                                     \
    do {                                                                                          \
        if (!(available)) {                                                                       \
            if (qgetenv("CI") == "true")                                                          \
                FAIL() << "CI runs a " name " server, but none answers. The JACK server's log:\n" \
                       << SoundServerLog("jackd.log").constData() << "\nPulseAudio's log:\n"      \
                       << SoundServerLog("pulseaudio.log").constData();                           \
            GTEST_SKIP() << "no " name                                                            \
                            " server (source scripts/sound-servers.sh and run "                   \
                            "start_sound_servers)";                                               \
        }                                                                                         \
    } while (false)

#define REQUIRE_JACK_SERVER() REQUIRE_SOUND_SERVER(jackServerRunning(), "JACK")

// The PipeWire session start_sound_servers runs beside them, through its pulse server.
#define REQUIRE_PIPEWIRE() \
    REQUIRE_SOUND_SERVER(qEnvironmentVariableIsSet("OQ_PIPEWIRE_AVAILABLE"), "PipeWire")

// Sets an environment variable for the life of the object (pointing clients at another server,
// or at none), then puts back what was there before, unset if nothing was.
struct EnvironmentSwap {
    EnvironmentSwap(const char* name, const QByteArray& value) : name(name), saved(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentSwap() { saved.isNull() ? qunsetenv(name) : qputenv(name, saved); }
    const char* name;
    const QByteArray saved;
};

// Runs `tests` tests of this very program again in a child under `pw-jack`, where the PipeWire
// session's JACK side stands in for the JACK server. The child's output when not all of them
// passed (a skip included), else "": as text, so a failure prints it readably.
inline std::string failuresUnderPwJack(const QString& filter, int tests) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PIPEWIRE_RUNTIME_DIR", env.value("OQ_PIPEWIRE_RUNTIME_DIR"));
    env.remove("JACK_DEFAULT_SERVER");
    env.insert("CI", "true");  // where no JACK server answers the child fails, never skips
    // Under LeakSanitizer: what PipeWire's JACK library itself never frees is not ours.
    env.insert("LSAN_OPTIONS", "suppressions=" OQ_TESTS_DIR "/support/pipewire_jack.supp");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("pw-jack", {QCoreApplication::applicationFilePath(), "--gtest_filter=" + filter});
    if (!child.waitForFinished(120000))
        return "pw-jack's child did not finish: " + child.readAll().toStdString();
    const QByteArray output = child.readAll();
    const QByteArray passed = QStringLiteral("[  PASSED  ] %1 test").arg(tests).toUtf8();
    return child.exitCode() == 0 && output.contains(passed) ? std::string() : output.toStdString();
}
