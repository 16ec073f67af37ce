#pragma once
// Tests against the real JACK and PulseAudio servers skip without them, except on CI
// (CI=true), which starts both: there a missing server is a failure, and the failure shows
// what the server wrote when it was started (start_sound_servers keeps it in OQ_SERVER_LOGS).
#include "components/servers/jack_probe.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray SoundServerLog(const char* file) {
    QFile log(qEnvironmentVariable("OQ_SERVER_LOGS") + '/' + QString::fromLatin1(file));
    if (!log.open(QIODevice::ReadOnly)) return "(no log: " + log.fileName().toUtf8() + ')';
    return log.readAll().right(2000);
}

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

#define REQUIRE_JACK_SERVER() REQUIRE_SOUND_SERVER(JackServerRunning(), "JACK")
