/*
 * Maps each path to a weakly held decoded sound plus the size and time its file had. load answers
 * from find while both match and some channel still keeps the sound; otherwise it decodes here,
 * then records or drops the entry.
 */
#include "components/audio/playback/sample_cache.h"

#include <QCoreApplication>
namespace oq {

LoadedSamples SampleCache::load(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        forget(path);
        return {nullptr, QCoreApplication::translate("oq::SampleCache", "the file does not exist")};
    }
    if (auto buffer = find(path, info)) return {std::move(buffer), QString()};
    LoadedSamples loaded = loadSampleFile(path);
    if (loaded.buffer) {
        // The stamp is read before the decode, so a file rewritten meanwhile mismatches next time.
        remember(path, loaded.buffer, stampOf(info));
    } else {
        forget(path);
    }
    return loaded;
}

std::shared_ptr<const SampleBuffer> SampleCache::find(const QString& path,
                                                      const QFileInfo& info) const {
    const auto found = entries_.constFind(path);
    if (found == entries_.cend() || found->stamp.size != info.size() ||
        found->stamp.modified != info.lastModified()) {
        return nullptr;
    }
    return found->buffer.lock();
}

void SampleCache::remember(const QString& path, std::shared_ptr<const SampleBuffer> buffer,
                           Stamp stamp) {
    entries_.insert(path, Entry{std::move(buffer), std::move(stamp)});
}

}  // namespace oq
