/*
 * Converts a wave file to an mp3 or an mp3 back to a 16-bit PCM wave through libsndfile: EncodeMp3
 * and DecodeMp3 both call convert, which differs only by its `encoding` flag. convert turns the
 * keywords into Options, opens the source, derives the output rate and channel count, and writes
 * into a temporary file beside the destination. Blocks of 8192 frames flow read → mapChannels
 * (unless channels are kept) → Resampler → sf_writef_float, with progress reported between blocks.
 * Silence then flushes the filter, the output is closed and renamed over the destination; any
 * earlier return leaves the staged file to QTemporaryFile, which removes it.
 */
#include "components/converter/mp3_converter.h"

#include "components/audio/capture/resampler.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace oq {

namespace {

// Lets every early return in convert close the libsndfile handles it opened.
struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

// How the channels of the source become the channels of the destination.
enum class ChannelMap { Keep, Stereo, Mix, Left, Right };

struct Options {
    ChannelMap channels = ChannelMap::Keep;
    int level = -1;  // 0..9, -1 when none is given
    bool band16k = false;
};

constexpr int kBandHz = 16000;

// Later words override earlier ones, and `encoding` decides which channel words count: "iMIX" is
// ignored while encoding, "iOM_M" while decoding. "iLevel7" sets 7, while "iLevel10" (eight
// characters) is ignored.
Options parseKeywords(const QString& keywords, bool encoding) {
    Options options;
    for (const QString& word : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("iLevel")) && word.size() == 7 && word[6].isDigit()) {
            options.level = word[6].digitValue();
        } else if (word == QLatin1String("iBw160")) {
            options.band16k = true;
        } else if (encoding && word == QLatin1String("iOM_S")) {
            options.channels = ChannelMap::Stereo;
        } else if (encoding && word == QLatin1String("iOM_M")) {
            options.channels = ChannelMap::Mix;
        } else if (!encoding && word == QLatin1String("iSFORCE")) {
            options.channels = ChannelMap::Stereo;
        } else if (!encoding && word == QLatin1String("iMIX")) {
            options.channels = ChannelMap::Mix;
        } else if (!encoding && word == QLatin1String("iLEFT")) {
            options.channels = ChannelMap::Left;
        } else if (!encoding && word == QLatin1String("iRIGHT")) {
            options.channels = ChannelMap::Right;
        }
    }
    return options;
}

// Keep passes the source count through, possibly above 2, which convert then rejects.
int outputChannels(ChannelMap map, int inputChannels) {
    switch (map) {
        case ChannelMap::Keep:
            return inputChannels;
        case ChannelMap::Stereo:
            return 2;
        default:
            return 1;
    }
}

// Turns `frames` frames of `in` (inChannels each) into `out` (outChannels each).
void mapChannels(ChannelMap map, const float* in, int inChannels, float* out, int outChannels,
                 sf_count_t frames) {
    // A mono source has right equal to left, so Stereo duplicates it and Mix gives back the same
    // sample (0.5 × (x + x) = x). Keep copies outChannels values, equal to inChannels.
    for (sf_count_t f = 0; f < frames; ++f) {
        const float* frame = in + f * inChannels;
        const float left = frame[0];
        const float right = inChannels > 1 ? frame[1] : frame[0];
        float* to = out + f * outChannels;
        switch (map) {
            case ChannelMap::Keep:
                for (int c = 0; c < outChannels; ++c) to[c] = frame[c];
                break;
            case ChannelMap::Stereo:
                to[0] = left;
                to[1] = right;
                break;
            case ChannelMap::Mix:
                to[0] = 0.5f * (left + right);
                break;
            case ChannelMap::Left:
                to[0] = left;
                break;
            case ChannelMap::Right:
                to[0] = right;
                break;
        }
    }
}

// Only reached after sf_open failed: a missing or unreadable file is the source's fault, anything
// else is taken as a format libsndfile cannot read.
QString openErrorCode(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return kConversionSourceError;
    return kConversionFormatError;
}

// The rate an mp3 of a wave at `rate` is written at (see "if48").
int mp3SampleRate(int rate) {
    static constexpr int kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // 96000 is no multiple of 44100, so it gives 48000; 88200 is, and 88200 % 48000 = 40200, so it
    // gives 44100; 144000 divides by 48000 and gives 48000.
    if (rate > 48000) return rate % 44100 == 0 && rate % 48000 != 0 ? 44100 : 48000;
    // Nearest listed rate; on a tie min_element keeps the first, so 46050 (1950 from both
    // neighbours) gives 44100.
    return *std::ranges::min_element(kRates, {}, [rate](int r) { return std::abs(r - rate); });
}

// LAME's variable bit rate at the level's quality. Setting the mode makes libsndfile apply the
// level it holds again, and fail while it holds none: so the level comes first.
bool configureEncoder(SNDFILE* file, const Options& options) {
    // No level means V2, 0.2; "iLevel9" gives 0.9.
    double level = (options.level < 0 ? 2 : options.level) / 10.0;
    int mode = SF_BITRATE_MODE_VARIABLE;
    return sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level)) == SF_TRUE &&
           sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode)) == SF_TRUE;
}

QString convert(const QString& source, const QString& destination, const QString& keywords,
                const ConversionProgress& progress, ConversionRates* rates, bool encoding) {
    const Options options = parseKeywords(keywords, encoding);
    SF_INFO inInfo{};
    SndFile in(sf_open(QFile::encodeName(source).constData(), SFM_READ, &inInfo));
    if (!in) return openErrorCode(source);
    if (inInfo.channels < 1 || inInfo.samplerate < 1) return kConversionFormatError;

    SF_INFO outInfo{};
    // Decoding keeps the source's rate, so the filter below only low-passes or passes through.
    outInfo.samplerate = encoding ? mp3SampleRate(inInfo.samplerate) : inInfo.samplerate;
    outInfo.channels = outputChannels(options.channels, inInfo.channels);
    if (outInfo.channels > 2) return kConversionFormatError;
    if (rates) *rates = {inInfo.samplerate, outInfo.samplerate};
    outInfo.format =
        encoding ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    if (!sf_format_check(&outInfo)) return kConversionFormatError;

    // The temporary file sits beside the destination, so the last rename never crosses a disk.
    const QFileInfo target(destination);
    // "XXXXXX" is filled in by QTemporaryFile to make the name unique; the leading dot hides the
    // partial file on Unix-like systems.
    QTemporaryFile staged(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral(".XXXXXX.part"));
    if (!staged.open()) return kConversionDestinationError;
    const QString stagedPath = staged.fileName();
    // Closed so libsndfile can reopen it by path; the QTemporaryFile object still owns the file
    // and removes it on any early return.
    staged.close();
    {
        // Scoped so the output is closed before the rename.
        SndFile out(sf_open(QFile::encodeName(stagedPath).constData(), SFM_WRITE, &outInfo));
        if (!out) return kConversionDestinationError;
        if (encoding && !configureEncoder(out.get(), options)) return kConversionFormatError;
        // Float samples beyond ±1 are clipped instead of wrapping around in 16-bit PCM.
        if (!encoding) sf_command(out.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

        constexpr sf_count_t kBlockFrames = 8192;
        std::vector<float> inBlock(static_cast<size_t>(kBlockFrames * inInfo.channels));
        std::vector<float> outBlock(static_cast<size_t>(kBlockFrames * outInfo.channels));
        const bool keep = options.channels == ChannelMap::Keep;
        // An mp3 takes only its own rates, and the 16 kHz band is cut on the way in.
        Resampler filter;
        filter.configure(inInfo.samplerate, outInfo.samplerate, outInfo.channels,
                         encoding && options.band16k ? kBandHz : 0);
        // Sized for the larger of a block and the flush below, since both go through `write`.
        const int filteredMax = filter.maxOutputFrames(
            static_cast<int>(std::max<sf_count_t>(kBlockFrames, filter.tailFrames())));
        std::vector<float> filtered(static_cast<size_t>(filteredMax * outInfo.channels));
        const auto write = [&](const float* block, sf_count_t frames) {
            if (!filter.passesThrough()) {
                frames =
                    filter.process(block, static_cast<int>(frames), filtered.data(), filteredMax);
                block = filtered.data();
            }
            // A short write counts as a failure of the destination.
            return sf_writef_float(out.get(), block, frames) == frames;
        };
        sf_count_t done = 0;
        int reported = -1;
        for (;;) {
            const sf_count_t got = sf_readf_float(in.get(), inBlock.data(), kBlockFrames);
            // End of file and read errors both stop here; errors are told apart after the loop.
            if (got <= 0) break;
            const float* block = inBlock.data();
            if (!keep) {
                mapChannels(options.channels, inBlock.data(), inInfo.channels, outBlock.data(),
                            outInfo.channels, got);
                block = outBlock.data();
            }
            if (!write(block, got)) return kConversionDestinationError;
            done += got;
            // Capped at 99 so 100 is sent only after the rename: 1000 of 1000 frames gives 100,
            // reported as 99. A source of unknown length stays at 0.
            const int percent = inInfo.frames > 0
                                    ? static_cast<int>(std::min<sf_count_t>(
                                          99, done * 100 / std::max<sf_count_t>(1, inInfo.frames)))
                                    : 0;
            // The callback runs only when the percentage changes, at most about 101 times.
            if (progress && percent != reported) {
                reported = percent;
                if (!progress(percent)) return kConversionCancelled;
            }
        }
        if (sf_error(in.get()) != SF_ERR_NO_ERROR) return kConversionSourceError;
        // An empty mp3 would give a wave with no frames, taken as an unreadable format; encoding
        // an empty wave is allowed.
        if (!encoding && done == 0) return kConversionFormatError;
        // Silence pushes the filter's last frames out.
        const std::vector<float> silence(static_cast<size_t>(filter.tailFrames()) *
                                         static_cast<size_t>(outInfo.channels));
        // With no tail frames nothing is flushed.
        if (!silence.empty() && !write(silence.data(), filter.tailFrames())) {
            return kConversionDestinationError;
        }
        // release() keeps the deleter from closing the handle a second time, and checking sf_close
        // catches a failed final flush.
        if (sf_close(out.release()) != 0) return kConversionDestinationError;
    }
    if (std::rename(QFile::encodeName(stagedPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        return kConversionDestinationError;
    }
    // Once renamed, the staged path must no longer be removed by QTemporaryFile's destructor.
    staged.setAutoRemove(false);
    // The return value is ignored: the file is already in place, so a cancel here has no effect.
    if (progress) progress(100);
    return kConversionSuccess;
}

}  // namespace

QString EncodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress, ConversionRates* rates) {
    return convert(source, destination, keywords, progress, rates, true);
}

QString DecodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress, ConversionRates* rates) {
    return convert(source, destination, keywords, progress, rates, false);
}

}  // namespace oq
