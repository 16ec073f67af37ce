/*
 * Turns one oscilloscope block into sixteen band levels. Each half-overlapping 32-frame stretch is
 * mixed to mono, Hann weighted and run through the FFTW plan made in the constructor, and each
 * bin's scaled power is summed over the stretches. The mean power is then converted to decibels.
 * Every call reuses the buffers the plan was made for.
 */
#include "components/audio/capture/capture_bands.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oq {

CaptureSpectrum::CaptureSpectrum()
    : input_(fftwf_alloc_real(kPoints)),
      output_(fftwf_alloc_complex(kPoints / 2 + 1)),
      plan_(fftwf_plan_dft_r2c_1d(kPoints, input_, output_, FFTW_ESTIMATE)) {
    for (int i = 0; i < kPoints; ++i) {
        // Hann window: 0 at i = 0 and 1 at i = 16. A cosine over a full period sums to zero, so
        // windowSum_ comes to 32 / 2 = 16.
        window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kPoints));
        windowSum_ += window_[i];
    }
}

CaptureSpectrum::~CaptureSpectrum() {
    // The plan refers to both buffers, so it goes before they are freed.
    fftwf_destroy_plan(plan_);
    fftwf_free(output_);
    fftwf_free(input_);
}

CaptureSpectrum::Bands CaptureSpectrum::compute(const ScopeBlock& block) {
    std::array<double, kBands> power{};
    int stretches = 0;
    const int channels = std::clamp(block.channels, 1, 2);
    // Stretches start every 16 frames. A 100-frame block gives starts 0, 16, 32, 48 and 64 (80 +
    // 32 would pass 100), so 5 stretches. A block under 32 frames gives none.
    for (int start = 0; start + kPoints <= block.frames; start += kPoints / 2, ++stretches) {
        for (int i = 0; i < kPoints; ++i) {
            const float* frame = &block.samples[(start + i) * channels];
            const float mixed = channels == 2 ? 0.5f * (frame[0] + frame[1]) : frame[0];
            input_[i] = mixed * window_[i];
        }
        fftwf_execute(plan_);
        for (int k = 0; k < kBands; ++k) {
            // A sine's peak amplitude: both halves of the spectrum, over the window's gain.
            const double scale = (k == 0 ? 1.0 : 2.0) / windowSum_;
            // A full-scale sine centred on bin 4 gives magnitude 16 / 2 = 8 there, and the scale 2
            // / 16 brings it to 1, power 1, so 0 dB.
            const double re = output_[k][0] * scale;
            const double im = output_[k][1] * scale;
            power[k] += re * re + im * im;
        }
    }
    Bands bands;
    for (int k = 0; k < kBands; ++k) {
        // No stretches or zero power give the floor directly, since log10(0) is not finite. A mean
        // of 1e-12 (-120 dB) is raised to -100.
        const double mean = stretches ? power[k] / stretches : 0.0;
        bands[k] =
            mean > 0 ? std::max(kFloorDb, static_cast<float>(10.0 * std::log10(mean))) : kFloorDb;
    }
    return bands;
}

}  // namespace oq
