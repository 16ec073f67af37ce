#include "components/editor/wave_file_io.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace oq {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

QString SystemError(const QString& what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

bool WriteAll(int fd, const void* data, std::size_t bytes) {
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

void PutLittle(unsigned char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The 44-byte header of a 16-bit PCM WAV file.
void WaveHeader(unsigned char* header, int rate, int channels, std::uint32_t dataBytes) {
    std::memcpy(header, "RIFF\0\0\0\0WAVEfmt ", 16);
    PutLittle(header + 4, 36 + dataBytes, 4);
    PutLittle(header + 16, 16, 4);
    PutLittle(header + 20, 1, 2);  // PCM
    PutLittle(header + 22, static_cast<std::uint32_t>(channels), 2);
    PutLittle(header + 24, static_cast<std::uint32_t>(rate), 4);
    PutLittle(header + 28, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLittle(header + 32, static_cast<std::uint32_t>(channels * 2), 2);
    PutLittle(header + 34, 16, 2);
    std::memcpy(header + 36, "data", 4);
    PutLittle(header + 40, dataBytes, 4);
}

// The samples of the wave after the header: untouched stretches straight from their blocks,
// reversed or amplified ones through a small buffer.
bool WriteSamples(int fd, const PieceList& pieces) {
    const int channels = pieces.channels();
    constexpr std::int64_t kChunkFrames = 65536;
    std::vector<std::int16_t> chunk;
    std::int64_t position = 0;
    for (const Piece& piece : pieces.pieces()) {
        if (piece.block && !piece.reversed && piece.gainCount == 0) {
            if (!WriteAll(fd, piece.block->data() + piece.offset * channels,
                          static_cast<std::size_t>(piece.frames * channels) * 2)) {
                return false;
            }
        } else {
            chunk.resize(static_cast<std::size_t>(kChunkFrames * channels));
            for (std::int64_t done = 0; done < piece.frames; done += kChunkFrames) {
                const std::int64_t count = std::min(kChunkFrames, piece.frames - done);
                pieces.read(position + done, count, chunk.data());
                if (!WriteAll(fd, chunk.data(), static_cast<std::size_t>(count * channels) * 2)) {
                    return false;
                }
            }
        }
        position += piece.frames;
    }
    return true;
}

}  // namespace

LoadedWave LoadWave(const QString& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file) {
        return {{},
                QStringLiteral("\"%1\" cannot be opened: %2")
                    .arg(path, QString::fromLocal8Bit(sf_strerror(nullptr)))};
    }
    if (info.channels < 1 || info.samplerate < 1) {
        return {{}, QStringLiteral("\"%1\" is not a sound file").arg(path)};
    }
    // Float files are scaled to full 16-bit range, and what lies beyond it clips.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    const int keep = std::min(info.channels, 2);
    std::vector<std::int16_t> wide;
    if (info.channels > 2) wide.resize(static_cast<std::size_t>(4096 * info.channels));
    std::vector<Piece> pieces;
    try {
        for (;;) {
            std::vector<std::int16_t> samples(
                static_cast<std::size_t>(SampleBlock::kBlockFrames * keep));
            sf_count_t read = 0;
            if (info.channels == keep) {
                read = sf_readf_short(file.get(), samples.data(), SampleBlock::kBlockFrames);
            } else {
                // Files with more channels keep their first two.
                for (sf_count_t got = 1; got > 0 && read < SampleBlock::kBlockFrames;) {
                    got = sf_readf_short(
                        file.get(), wide.data(),
                        std::min<sf_count_t>(4096, SampleBlock::kBlockFrames - read));
                    for (sf_count_t f = 0; f < got; ++f, ++read) {
                        samples[static_cast<std::size_t>(read * 2)] = wide[f * info.channels];
                        samples[static_cast<std::size_t>(read * 2 + 1)] =
                            wide[f * info.channels + 1];
                    }
                }
            }
            if (read <= 0) break;
            samples.resize(static_cast<std::size_t>(read * keep));
            Piece piece;
            piece.block = std::make_shared<const SampleBlock>(std::move(samples), keep);
            piece.frames = read;
            pieces.push_back(std::move(piece));
            if (read < SampleBlock::kBlockFrames) break;
        }
    } catch (const std::bad_alloc&) {
        return {{}, QStringLiteral("\"%1\" does not fit in the memory left").arg(path)};
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        return {{},
                QStringLiteral("\"%1\" cannot be read: %2")
                    .arg(path, QString::fromLocal8Bit(sf_strerror(file.get())))};
    }
    WaveSnapshot wave{std::make_shared<const PieceList>(std::move(pieces), keep), info.samplerate,
                      keep};
    return {std::move(wave), QString()};
}

QString SaveWave(const WaveSnapshot& wave, const QString& path) {
    const PieceList empty;
    const PieceList& pieces = wave.pieces ? *wave.pieces : empty;
    const std::uint64_t dataBytes =
        static_cast<std::uint64_t>(pieces.length()) * static_cast<std::uint64_t>(wave.channels) * 2;
    if (dataBytes > 0xFFFFFFFFull - 36) {
        return QStringLiteral("\"%1\" cannot be saved: a wave file holds at most 4 GiB").arg(path);
    }
    const QFileInfo target(path);
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                             target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return SystemError(QStringLiteral("\"%1\" cannot be saved").arg(path));
    ::fchmod(fd, 0644);
    unsigned char header[44];
    WaveHeader(header, wave.sampleRate, wave.channels, static_cast<std::uint32_t>(dataBytes));
    const QString failure = QStringLiteral("\"%1\" cannot be saved").arg(path);
    if (!WriteAll(fd, header, sizeof header) || !WriteSamples(fd, pieces)) {
        const QString reason = SystemError(failure);
        ::close(fd);
        ::unlink(temporary.constData());
        return reason;
    }
    // No fsync: renaming over the old file on ext4 writes the new data before the rename is
    // committed, and a sync of a long take would take seconds on every edit.
    if (::close(fd) != 0 ||
        std::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = SystemError(failure);
        ::unlink(temporary.constData());
        return reason;
    }
    return QString();
}

}  // namespace oq
