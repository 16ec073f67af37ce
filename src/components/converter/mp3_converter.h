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

// `keywords`: the keywords separated by blanks, e.g. "iSFORCE iRDEPTH_BIT iRIFF_WAVEPCM".
// Our meaning of them:
//   "iLevel0".."iLevel9"  compression from low to high: level 0 gives the highest bit rate,
//                         level 9 the smallest file (variable rate unless "iBw160" is given).
//   "iOM_S" / "iOM_M"     a stereo or a mono mp3 (mono mixes both channels); without either
//                         the mp3 keeps the wave's channel count.
//   "iBw160"              a constant 160 kbit/s.
//   "if48"                a 48 kHz ceiling on the output rate; an mp3 never exceeds it, so a
//                         wave above 48 kHz is refused as an unsupported format either way.
//   "iSFORCE"             a stereo wave (a mono mp3 on both channels).
//   "iMIX"                both channels mixed into a mono wave.
//   "iLEFT" / "iRIGHT"    only that channel, as a mono wave.
//   "iRDEPTH_BIT", "iRIFF_WAVEPCM"  a 16-bit PCM RIFF WAVE, which is what decoding always writes.
// Unknown keywords are ignored.
// Both write the destination through a temporary file beside it, renamed over it only when
// complete, so a failure or a cancel leaves no half-written destination. Safe on any thread.
QString EncodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress = {});
QString DecodeMp3(const QString& source, const QString& destination, const QString& keywords,
                  const ConversionProgress& progress = {});

}  // namespace oq
