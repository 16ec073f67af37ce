#include "components/editor/wave_file_io.h"

#include "base/writer_claims.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace oq {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

QString systemError(const QString& what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const void* data, std::size_t bytes) {
    const char* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t written = ::write(fd, at, bytes);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        bytes -= static_cast<std::size_t>(written);
    }
    return true;
}

void putLittle(unsigned char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The 44-byte header of a 16-bit PCM WAV file. The byte rate is counted in 32 bits, as the
// field holds it: a take opened at a rate near 2^31 overflowed an int.
void waveHeader(unsigned char* header, int rate, int channels, std::uint32_t dataBytes) {
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(channels) * 2;
    std::memcpy(header, "RIFF\0\0\0\0WAVEfmt ", 16);
    putLittle(header + 4, 36 + dataBytes, 4);
    putLittle(header + 16, 16, 4);
    putLittle(header + 20, 1, 2);  // PCM
    putLittle(header + 22, static_cast<std::uint32_t>(channels), 2);
    putLittle(header + 24, static_cast<std::uint32_t>(rate), 4);
    putLittle(header + 28, static_cast<std::uint32_t>(rate) * frameBytes, 4);
    putLittle(header + 32, frameBytes, 2);
    putLittle(header + 34, 16, 2);
    std::memcpy(header + 36, "data", 4);
    putLittle(header + 40, dataBytes, 4);
}

// The samples of the wave after the header: untouched stretches straight from their blocks,
// reversed or amplified ones through a small buffer.
bool writeSamples(int fd, const PieceList& pieces) {
    const int channels = pieces.channels();
    constexpr std::int64_t kChunkFrames = 65536;
    std::vector<std::int16_t> chunk;
    std::int64_t position = 0;
    for (const Piece& piece : pieces.pieces()) {
        if (piece.block && !piece.reversed && piece.gainCount == 0) {
            if (!writeAll(fd, piece.block->data() + piece.offset * channels,
                          static_cast<std::size_t>(piece.frames * channels) * 2)) {
                return false;
            }
        } else {
            chunk.resize(static_cast<std::size_t>(kChunkFrames * channels));
            for (std::int64_t done = 0; done < piece.frames; done += kChunkFrames) {
                const std::int64_t count = std::min(kChunkFrames, piece.frames - done);
                pieces.read(position + done, count, chunk.data());
                if (!writeAll(fd, chunk.data(), static_cast<std::size_t>(count * channels) * 2)) {
                    return false;
                }
            }
        }
        position += piece.frames;
    }
    return true;
}

}  // namespace

namespace {

using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

SndFile open(const QString& path, SF_INFO& info) {
    return SndFile(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
}

// Reads blocks from where the file stands until `frames` frames are read (all of them with -1)
// or the file ends, as floats scaled to 16 bits here, clipping at full scale; a float file's
// not-a-number samples, which have no 16-bit value, become silence. Files with more channels
// keep their first two. False when the memory ran out.
bool readBlocks(SNDFILE* file, int channels, sf_count_t frames, std::vector<Piece>& pieces) {
    const int keep = std::min(channels, 2);
    constexpr sf_count_t kStep = 4096;
    std::vector<float> floats(static_cast<std::size_t>(kStep * channels));
    try {
        for (sf_count_t total = 0; frames < 0 || total < frames;) {
            const sf_count_t want = frames < 0
                                        ? SampleBlock::kBlockFrames
                                        : std::min(SampleBlock::kBlockFrames, frames - total);
            auto samples = std::make_unique_for_overwrite<std::int16_t[]>(
                static_cast<std::size_t>(want * keep));
            sf_count_t read = 0;
            for (sf_count_t got = 1; got > 0 && read < want;) {
                got = sf_readf_float(file, floats.data(), std::min(kStep, want - read));
                for (sf_count_t f = 0; f < got; ++f, ++read) {
                    for (int c = 0; c < keep; ++c) {
                        const float sample = floats[static_cast<std::size_t>(f * channels + c)];
                        const float v = std::isnan(sample)
                                            ? 0.0f
                                            : std::clamp(sample * 32768.0f, -32768.0f, 32767.0f);
                        samples[static_cast<std::size_t>(read * keep + c)] =
                            static_cast<std::int16_t>(std::nearbyint(v));
                    }
                }
            }
            if (read <= 0) break;
            Piece piece;
            piece.block = std::make_shared<const SampleBlock>(std::move(samples), read, keep);
            piece.frames = read;
            pieces.push_back(std::move(piece));
            total += read;
            if (read < want) break;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

namespace {

std::uint32_t little32(const unsigned char* at) {
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t{at[3]} << 24;
}

// Where a plain 16-bit WAV file keeps its samples, or -1.
qint64 dataOffset(int fd) {
    unsigned char head[12];
    if (::pread(fd, head, sizeof head, 0) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        return -1;
    }
    qint64 at = 12;
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char chunk[8];
        if (::pread(fd, chunk, sizeof chunk, at) != 8) return -1;
        if (std::memcmp(chunk, "data", 4) == 0) return at + 8;
        const std::uint32_t size = little32(chunk + 4);
        at += 8 + qint64{size} + (size & 1);
    }
    return -1;
}

// Frames [first, first + frames) of a plain 16-bit WAV file straight into blocks: the take
// files the program writes, which need no conversion. False when the memory ran out.
bool readPlainBlocks(int fd, qint64 data, int channels, sf_count_t first, sf_count_t frames,
                     std::vector<Piece>& pieces) {
    const qint64 frameBytes = 2 * channels;
    try {
        for (sf_count_t done = 0; frames < 0 || done < frames;) {
            const sf_count_t want = frames < 0 ? SampleBlock::kBlockFrames
                                               : std::min(SampleBlock::kBlockFrames, frames - done);
            auto samples = std::make_unique_for_overwrite<std::int16_t[]>(
                static_cast<std::size_t>(want * channels));
            auto* bytes = reinterpret_cast<char*>(samples.get());
            qint64 got = 0;
            while (got < want * frameBytes) {
                const ssize_t read =
                    ::pread(fd, bytes + got, static_cast<std::size_t>(want * frameBytes - got),
                            data + (first + done) * frameBytes + got);
                if (read < 0 && errno == EINTR) continue;
                if (read <= 0) break;
                got += read;
            }
            const sf_count_t frameCount = got / frameBytes;
            if (frameCount == 0) break;
            Piece piece;
            piece.block =
                std::make_shared<const SampleBlock>(std::move(samples), frameCount, channels);
            piece.frames = frameCount;
            pieces.push_back(std::move(piece));
            done += frameCount;
            if (frameCount < want) break;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

LoadedWave loadWave(const QString& path) {
    SF_INFO info{};
    SndFile file = open(path, info);
    if (!file) {
        return {{},
                QCoreApplication::translate("oq::WaveFileIo", "\"%1\" cannot be opened: %2")
                    .arg(path, QString::fromLocal8Bit(sf_strerror(nullptr)))};
    }
    if (info.channels < 1 || info.samplerate < 1) {
        return {
            {},
            QCoreApplication::translate("oq::WaveFileIo", "\"%1\" is not a sound file").arg(path)};
    }
    const int keep = std::min(info.channels, 2);
    // Plain 16-bit WAV, as takes are, is read straight into the blocks; anything else through
    // libsndfile's conversion.
    qint64 data = -1;
    const int fd = info.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16) && info.channels <= 2
                       ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)
                       : -1;
    if (fd >= 0) data = dataOffset(fd);
    // A long take is read in two halves at once, one on a thread of its own: the copying and
    // the summaries take both cores.
    const sf_count_t half =
        info.seekable && info.frames >= 4 * SampleBlock::kBlockFrames
            ? info.frames / 2 / SampleBlock::kBlockFrames * SampleBlock::kBlockFrames
            : 0;
    const auto readRange = [&](sf_count_t first, sf_count_t frames, std::vector<Piece>& into) {
        if (data >= 0) return readPlainBlocks(fd, data, keep, first, frames, into);
        SF_INFO again{};
        SndFile other = first == 0 ? nullptr : open(path, again);
        SNDFILE* reader = first == 0 ? file.get() : other.get();
        return reader && (first == 0 || sf_seek(reader, first, SEEK_SET) == first) &&
               readBlocks(reader, info.channels, frames, into) &&
               sf_error(reader) == SF_ERR_NO_ERROR;
    };
    std::vector<Piece> pieces, second;
    bool secondOk = true;
    std::thread other;
    if (half > 0) other = std::thread([&] { secondOk = readRange(half, -1, second); });
    const bool firstOk = readRange(0, half > 0 ? half : -1, pieces);
    if (other.joinable()) other.join();
    if (fd >= 0) ::close(fd);
    if (!firstOk || !secondOk) {
        return {
            {},
            QCoreApplication::translate("oq::WaveFileIo", "\"%1\" cannot be read whole").arg(path)};
    }
    pieces.insert(pieces.end(), std::make_move_iterator(second.begin()),
                  std::make_move_iterator(second.end()));
    WaveSnapshot wave{std::make_shared<const PieceList>(std::move(pieces), keep), info.samplerate,
                      keep};
    return {std::move(wave), QString()};
}

QString saveWave(const WaveSnapshot& wave, const QString& path) {
    const PieceList empty;
    const PieceList& pieces = wave.pieces ? *wave.pieces : empty;
    const std::uint64_t dataBytes =
        static_cast<std::uint64_t>(pieces.length()) * static_cast<std::uint64_t>(wave.channels) * 2;
    if (dataBytes > 0xFFFFFFFFull - 36) {
        return QCoreApplication::translate(
                   "oq::WaveFileIo", "\"%1\" cannot be saved: a wave file holds at most 4 GiB")
            .arg(path);
    }
    const QFileInfo target(path);
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                             target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError(
            QCoreApplication::translate("oq::WaveFileIo", "\"%1\" cannot be saved").arg(path));
    ::fchmod(fd, 0644);
    unsigned char header[44];
    waveHeader(header, wave.sampleRate, wave.channels, static_cast<std::uint32_t>(dataBytes));
    const QString failure =
        QCoreApplication::translate("oq::WaveFileIo", "\"%1\" cannot be saved").arg(path);
    if (!writeAll(fd, header, sizeof header) || !writeSamples(fd, pieces)) {
        const QString reason = systemError(failure);
        ::close(fd);
        ::unlink(temporary.constData());
        return reason;
    }
    if (::close(fd) != 0) {
        const QString reason = systemError(failure);
        ::unlink(temporary.constData());
        return reason;
    }
    // A file a writer holds open is never renamed over: what it writes would go to a file that
    // is no longer there, and the edit would stand in its place.
    const std::unique_lock unclaimed = WriterClaim::lockUnclaimed(path);
    if (!unclaimed.owns_lock()) {
        ::unlink(temporary.constData());
        return QCoreApplication::translate("oq::WaveFileIo",
                                           "\"%1\" cannot be saved: it is being written to")
            .arg(path);
    }
    // No fsync: renaming over the old file on ext4 writes the new data before the rename is
    // committed, and a sync of a long take would take seconds on every edit.
    if (std::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = systemError(failure);
        ::unlink(temporary.constData());
        return reason;
    }
    return QString();
}

}  // namespace oq
