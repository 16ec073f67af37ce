// The editor's take loader: a file either opens as a take of one or two channels that saves and
// opens again unchanged, or is refused with a text that names it.
#include "components/editor/wave_file_io.h"
#include "fuzz_files.h"

#include <vector>

namespace {

std::vector<std::int16_t> samples(const oq::WaveSnapshot& wave) {
    std::vector<std::int16_t> samples(std::size_t(wave.pieces->length() * wave.channels));
    wave.pieces->read(0, wave.pieces->length(), samples.data());
    return samples;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oq;
    const QString path = WriteFuzzFile(QStringLiteral("take.wav"), data, size);
    const LoadedWave loaded = loadWave(path);
    if (!loaded.error.isEmpty()) {
        OQ_PROMISE(loaded.error.contains(path));
        return 0;
    }
    const WaveSnapshot& take = loaded.wave;
    OQ_PROMISE(take.pieces != nullptr);
    OQ_PROMISE(take.channels == 1 || take.channels == 2);
    OQ_PROMISE(take.pieces->channels() == take.channels);
    OQ_PROMISE(take.sampleRate > 0);
    // Small takes only: the copy is read back whole.
    if (take.pieces->length() > (1 << 20)) return 0;
    const QString copy = FuzzFolder().filePath(QStringLiteral("copy.wav"));
    OQ_PROMISE(saveWave(take, copy).isEmpty());
    const LoadedWave again = loadWave(copy);
    OQ_PROMISE(again.error.isEmpty());
    OQ_PROMISE(again.wave.sampleRate == take.sampleRate);
    OQ_PROMISE(again.wave.channels == take.channels);
    OQ_PROMISE(again.wave.pieces->length() == take.pieces->length());
    OQ_PROMISE(samples(again.wave) == samples(take));
    return 0;
}
