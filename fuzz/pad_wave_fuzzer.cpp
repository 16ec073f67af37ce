// The pads' wave loader: a file either loads as a playable sound of one or two channels that
// holds exactly what it says, in numbers the mixer can add, or is refused with a text that
// names it.
// The first byte picks the file's extension, as libsndfile goes by it for some formats.
#include "components/audio/playback/sample_buffer.h"
#include "fuzz_files.h"

#include <array>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oq;
    if (size == 0) return 0;
    static const std::array<const char*, 6> kExtensions{"wav", "aiff", "flac", "ogg", "mp3", "au"};
    const QString name = QStringLiteral("sound.") + kExtensions[data[0] % kExtensions.size()];
    const QString path = WriteFuzzFile(name, data + 1, size - 1);
    const LoadedSamples loaded = loadSampleFile(path);
    if (!loaded.buffer) {
        OQ_PROMISE(!loaded.error.isEmpty());
        OQ_PROMISE(loaded.error.contains(path));
        return 0;
    }
    const SampleBuffer& sound = *loaded.buffer;
    OQ_PROMISE(loaded.error.isEmpty());
    OQ_PROMISE(sound.path == path);
    OQ_PROMISE(sound.channels == 1 || sound.channels == 2);
    OQ_PROMISE(sound.sampleRate > 0);
    OQ_PROMISE(sound.frames > 0);
    OQ_PROMISE(std::int64_t(sound.samples.size()) == sound.frames * sound.channels);
    OQ_PROMISE(std::int64_t(sound.samples.size()) <= kMostSoundSamples);
    // One sample that is not a number would silence the whole mix it is added to.
    for (float sample : sound.samples) OQ_PROMISE(std::isfinite(sample));
    return 0;
}
