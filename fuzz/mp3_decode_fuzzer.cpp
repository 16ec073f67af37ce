// The converter's mp3 path: decoding any source gives one of the documented answers, a 16-bit
// wave only on success, and never leaves a temporary file or a half-written destination.
// The first byte picks the keywords.
#include "components/converter/mp3_converter.h"
#include "fuzz_files.h"

#include <sndfile.h>

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oq;
    if (size == 0) return 0;
    static const std::array<const char*, 5> kKeywords{"iRDEPTH_BIT iRIFF_WAVEPCM", "iSFORCE",
                                                      "iMIX", "iLEFT", "iRIGHT"};
    const QString source = WriteFuzzFile(QStringLiteral("source.mp3"), data + 1, size - 1);
    const QString destination = FuzzFolder().filePath(QStringLiteral("decoded.wav"));
    QFile::remove(destination);
    const QString answer =
        DecodeMp3(source, destination, QString::fromLatin1(kKeywords[data[0] % kKeywords.size()]));
    const QStringList left = FuzzFolderEntries();
    if (answer != kConversionSuccess) {
        OQ_PROMISE(answer == kConversionSourceError || answer == kConversionFormatError);
        OQ_PROMISE(left == QStringList{QStringLiteral("source.mp3")});
        return 0;
    }
    OQ_PROMISE((left == QStringList{QStringLiteral("decoded.wav"), QStringLiteral("source.mp3")}));
    SF_INFO info{};
    SNDFILE* wave = sf_open(QFile::encodeName(destination).constData(), SFM_READ, &info);
    OQ_PROMISE(wave != nullptr);
    sf_close(wave);
    OQ_PROMISE(info.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    OQ_PROMISE(info.channels == 1 || info.channels == 2);
    OQ_PROMISE(info.frames > 0);
    return 0;
}
