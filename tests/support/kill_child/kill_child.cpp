// The kill tests' child: saves a setup file, records a take or edits one over and over until the
// test kills it. "busy" on stdout says the work has begun.
#include "components/audio/capture/wave_recorder.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/editor/wave_document.h"
#include "recorder/take_store.h"
#include "setup_files/setup_file.h"
#include "support/capture_signals.h"
#include "support/kill_scenes.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

void sayBusy() {
    std::fputs("busy\n", stdout);
    std::fflush(stdout);
}

int saveForEver(const QString& path) {
    sayBusy();
    for (bool newer = true;; newer = !newer) {
        if (!SaveSetupFile(killSaveTable(newer), path).ok()) return 1;
    }
}

// Records a 440 Hz sine in real time into take 1 of a take folder under `base`; the count of
// frames handed to the device goes into a shared mapping of `counterFile`, which outlives us.
int recordForEver(const QString& base, const QString& counterFile) {
    TakeStore store(base);
    if (!store.open().isEmpty()) return 1;
    OfflineAudioDevice device({kKillRate, 256, 2});
    WaveRecorder recorder(device);
    if (!recorder.start(store.takeFile(0), 2, kKillRate)) return 1;
    const int fd = ::open(QFile::encodeName(counterFile).constData(), O_RDWR | O_CREAT, 0644);
    if (fd < 0 || ::ftruncate(fd, sizeof(std::int64_t)) != 0) return 1;
    void* mapped = ::mmap(nullptr, sizeof(std::int64_t), PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) return 1;
    auto* fed = new (mapped) std::atomic<std::int64_t>(0);
    // A second holds 440 whole cycles, so it repeats without a seam.
    const std::vector<float> second = sineWave(440, kKillRate, kKillRate, {0.5f, 0.5f});
    constexpr int kPeriod = 256;
    const auto periodTime = std::chrono::microseconds(kPeriod * 1000000LL / kKillRate);
    auto due = std::chrono::steady_clock::now();
    sayBusy();
    for (std::int64_t frame = 0;; frame += kPeriod) {
        const std::int64_t at = frame % kKillRate;
        const int count = int(std::min<std::int64_t>(kPeriod, kKillRate - at));
        device.push(second.data() + at * 2, count);
        if (count < kPeriod) device.push(second.data(), kPeriod - count);
        fed->store(frame + kPeriod);
        std::this_thread::sleep_until(due += periodTime);
    }
}

// Reverses the whole take and re-saves it, again and again, as the editor does.
int editForEver(const QString& path) {
    WaveDocument document;
    sayBusy();
    for (;;) {
        if (!document.load(path).isEmpty()) return 1;
        document.selectAll();
        if (!document.reverse() || !document.save(path).isEmpty()) return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString mode = arguments.value(1);
    if (mode == "save") return saveForEver(arguments.value(2));
    if (mode == "record") return recordForEver(arguments.value(2), arguments.value(3));
    if (mode == "edit") return editForEver(arguments.value(2));
    return 2;
}
