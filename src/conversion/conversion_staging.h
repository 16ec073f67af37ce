#pragma once

#include "components/converter/mp3_converter.h"

#include <QString>

namespace oq {

// The path with every blank replaced by "_" and then turned to lower case; nothing else changes.
QString MakeSafeFileName(const QString& path);

enum class ConversionKind { WaveToMp3, Mp3ToWave };

// Converts through copies under safe names in a private temporary folder made for this
// conversion, then puts the result in place at `destination` whole or not at all. The folder and
// everything in it go on every way out. Runs on a worker thread; answers as the converter does
// and tells `rates`, when given, what the converter told.
QString convertStaged(ConversionKind kind, const QString& source, const QString& destination,
                      const QString& keywords, const ConversionProgress& progress = {},
                      ConversionRates* rates = nullptr);

}  // namespace oq
