#pragma once

#include <QString>

#include <functional>

namespace oq {

// The answer of a conversion: "i_SUCCESS", or an error code naming the reason:
// "i_ERR_SOURCE" (unreadable source), "i_ERR_DESTINATION" (unwritable destination),
// "i_ERR_FORMAT" (unsupported format), "i_ERR_CANCELLED" (cancelled; nothing left behind).
inline const QString kConversionSuccess = QStringLiteral("i_SUCCESS");
inline const QString kConversionSourceError = QStringLiteral("i_ERR_SOURCE");
inline const QString kConversionDestinationError = QStringLiteral("i_ERR_DESTINATION");
inline const QString kConversionFormatError = QStringLiteral("i_ERR_FORMAT");
inline const QString kConversionCancelled = QStringLiteral("i_ERR_CANCELLED");

// Called now and then from the converting thread with 0..100; returning false cancels.
using ConversionProgress = std::function<bool(int percent)>;

// The sample rates of a conversion: the source's, and the one the destination was written at.
struct ConversionRates {
    int source = 0;
    int written = 0;
};

// `keywords`: the keywords separated by blanks, e.g. "iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM".
// Our meaning of them:
//   "iLevel0".."iLevel9"  compression from low to high: LAME's variable bit rate at quality
//                         V0 (about 245 kbit/s on music) down to V9 (about 65 kbit/s), so each
//                         level gives a smaller file than the one before; V2 when none is given.
//   "iOM_S" / "iOM_M"     a stereo or a mono mp3 (mono mixes both channels); without either
//                         the mp3 keeps the wave's channel count.
//   "iBw160"              a 16.0 kHz bandwidth: the wave is low-passed at 16 kHz before it is
//                         encoded, so no bits go to what lies above.
//   "if48"                a 48 kHz ceiling on the mp3's rate, which an mp3 never exceeds
//                         anyway: a wave at a rate no mp3 holds is always resampled on its way
//                         into the encoder; above 48 kHz to 44.1 kHz when it is a multiple of
//                         44.1 kHz (88.2, 176.4) and to 48 kHz otherwise (96, 192, 64), below
//                         it to the closest mp3 rate (8, 11.025, 12, 16, 22.05, 24, 32 kHz).
//   "iSFORCE"             a stereo wave (a mono mp3 on both channels).
//   "iMIX"                both channels mixed into a mono wave.
//   "iLEFT" / "iRIGHT"    only that channel, as a mono wave.
//   "iRDEPTH_BIT", "iRIFF_WAVEPCM"  a 16-bit PCM RIFF WAVE, which is what decoding always writes.
// Unknown keywords are ignored.
// Both write the destination through a temporary file beside it, renamed over it only when
// complete, so a failure or a cancel leaves no half-written destination. `rates`, when given,
// learns the rates once the source is open. Safe on any thread.
QString EncodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress = {}, ConversionRates* rates = nullptr);
QString DecodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress = {}, ConversionRates* rates = nullptr);

}  // namespace oq
