#include "components/converter/mp3_converter.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace oq {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

// How the channels of the source become the channels of the destination.
enum class ChannelMap { Keep, Stereo, Mix, Left, Right };

struct Options {
    ChannelMap channels = ChannelMap::Keep;
    int level = -1;  // 0..9, -1 when none is given
    bool constant160 = false;
};

Options ParseKeywords(const QString& keywords, bool encoding) {
    Options options;
    for (const QString& word : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1String("iLevel")) && word.size() == 7 && word[6].isDigit()) {
            options.level = word[6].digitValue();
        } else if (word == QLatin1String("iBw160")) {
            options.constant160 = true;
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

int OutputChannels(ChannelMap map, int inputChannels) {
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
void MapChannels(ChannelMap map, const float* in, int inChannels, float* out, int outChannels,
                 sf_count_t frames) {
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

QString OpenErrorCode(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return kConversionSourceError;
    return kConversionFormatError;
}

// Sets up the LAME side of an mp3 being written. Level and rate must come before any data.
bool ConfigureEncoder(SNDFILE* file, const Options& options) {
    int mode = options.constant160 ? SF_BITRATE_MODE_CONSTANT : SF_BITRATE_MODE_VARIABLE;
    // libsndfile 1.2.0 answers 0 here even when it took the mode, so only the level is checked.
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    // For a constant rate libsndfile maps the level linearly from 320 (0.0) down to 32 kbit/s
    // (1.0); 160 lies at 160/288 of the way. A variable rate takes level / 10 (1.0 is refused).
    double level =
        options.constant160 ? 160.0 / 288.0 : (options.level < 0 ? 2 : options.level) / 10.0;
    return sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level)) == SF_TRUE;
}

QString Convert(const QString& source, const QString& destination, const QString& keywords,
                const ConversionProgress& progress, bool encoding) {
    const Options options = ParseKeywords(keywords, encoding);
    SF_INFO inInfo{};
    SndFile in(sf_open(QFile::encodeName(source).constData(), SFM_READ, &inInfo));
    if (!in) return OpenErrorCode(source);
    if (inInfo.channels < 1 || inInfo.samplerate < 1) return kConversionFormatError;
    if (encoding && inInfo.samplerate > 48000) return kConversionFormatError;

    SF_INFO outInfo{};
    outInfo.samplerate = inInfo.samplerate;
    outInfo.channels = OutputChannels(options.channels, inInfo.channels);
    if (outInfo.channels > 2) return kConversionFormatError;
    outInfo.format =
        encoding ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    if (!sf_format_check(&outInfo)) return kConversionFormatError;

    // The temporary file sits beside the destination, so the last rename never crosses a disk.
    const QFileInfo target(destination);
    QTemporaryFile staged(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral(".XXXXXX.part"));
    if (!staged.open()) return kConversionDestinationError;
    const QString stagedPath = staged.fileName();
    staged.close();
    {
        SndFile out(sf_open(QFile::encodeName(stagedPath).constData(), SFM_WRITE, &outInfo));
        if (!out) return kConversionDestinationError;
        if (encoding && !ConfigureEncoder(out.get(), options)) return kConversionFormatError;
        if (!encoding) sf_command(out.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

        constexpr sf_count_t kBlockFrames = 8192;
        std::vector<float> inBlock(static_cast<size_t>(kBlockFrames * inInfo.channels));
        std::vector<float> outBlock(static_cast<size_t>(kBlockFrames * outInfo.channels));
        const bool keep = options.channels == ChannelMap::Keep;
        sf_count_t done = 0;
        int reported = -1;
        for (;;) {
            const sf_count_t got = sf_readf_float(in.get(), inBlock.data(), kBlockFrames);
            if (got <= 0) break;
            const float* block = inBlock.data();
            if (!keep) {
                MapChannels(options.channels, inBlock.data(), inInfo.channels, outBlock.data(),
                            outInfo.channels, got);
                block = outBlock.data();
            }
            if (sf_writef_float(out.get(), block, got) != got) return kConversionDestinationError;
            done += got;
            const int percent = inInfo.frames > 0
                                    ? static_cast<int>(std::min<sf_count_t>(
                                          99, done * 100 / std::max<sf_count_t>(1, inInfo.frames)))
                                    : 0;
            if (progress && percent != reported) {
                reported = percent;
                if (!progress(percent)) return kConversionCancelled;
            }
        }
        if (sf_error(in.get()) != SF_ERR_NO_ERROR) return kConversionSourceError;
        if (!encoding && done == 0) return kConversionFormatError;
        if (sf_close(out.release()) != 0) return kConversionDestinationError;
    }
    if (std::rename(QFile::encodeName(stagedPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        return kConversionDestinationError;
    }
    staged.setAutoRemove(false);
    if (progress) progress(100);
    return kConversionSuccess;
}

}  // namespace

QString EncodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress) {
    return Convert(source, destination, keywords, progress, true);
}

QString DecodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress) {
    return Convert(source, destination, keywords, progress, false);
}

}  // namespace oq
