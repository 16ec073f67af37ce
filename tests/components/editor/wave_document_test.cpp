/*
 * Tests WaveDocument edits, undo, redo and saving against expected sample vectors. Loaded writes
 * samples to a temporary WAV and loads them. The first test checks each edit on a six-sample mono
 * wave against hand-computed samples. The second runs sixty random edits on a long stereo wave in
 * step with Reference, a model on plain vectors, then walks undo and redo through every recorded
 * version. The third saves an edited wave, reloads it, and checks loading errors and float
 * conversion.
 */
#include "components/editor/editor_waves.h"

#include "support/wave_files.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace {

// Members initialise in declaration order, so dir exists before path is built from it.
struct Loaded {
    QTemporaryDir dir;
    WaveDocument document;
    QString path;
    Loaded(int rate, int channels, Samples samples) : path(dir.filePath("take.wav")) {
        EXPECT_EQ(writeWave(path, rate, channels, std::move(samples)), "");
        EXPECT_EQ(document.load(path), "");
    }
};

// Each edit on a selection [from, to) (none where from is -1) of a short wave: those the random
// edits below do not make. Without a selection nothing moves.
TEST(WaveDocument, EditsGiveHandComputedSamples) {
    const Samples mono{100, 200, 300, 400, 500, 600};
    using D = WaveDocument;
    const auto doubled = [](D& d) { return d.amplify(2); };
    // The lambda must return true, so copy returns false here; the comma expression then
    // deselects, moves the cursor to frame 6 and yields the paste's result.
    const auto pasteAtEnd = [](D& d) {
        return !d.copy() && (d.deselect(), d.setCursor(6), d.paste());
    };
    // Cutting frame 0 leaves 200..600; pasting 100 over frames 2 and 3 (400, 500) gives 200, 300,
    // 100, 600.
    const auto pasteOver = [](D& d) { return d.cut() && (d.setSelection(2, 4), d.paste()); };
    // 2.0 / 8000 seconds at 8000 Hz is two frames of silence, inserted at frame 2.
    const auto silenceAt2 = [](D& d) { return d.setCursor(2), d.insertSilence(2.0 / 8000); };
    // In the fade out the five selected frames get factors 1, 0.75, 0.5, 0.25 and 0: 300 becomes
    // 225, 600 becomes 0.
    const struct {
        const char* name;
        qint64 from, to;
        std::function<bool(WaveDocument&)> edit;
        Samples expected;
    } cases[] = {
        {"delete", 4, 6, &D::deleteSelection, {100, 200, 300, 400}},
        {"fade out", 1, 6, &D::fadeOut, {100, 200, 225, 200, 125, 0}},
        {"amplify the whole wave", -1, 0, doubled, {200, 400, 600, 800, 1000, 1200}},
        {"paste at end", 0, 2, pasteAtEnd, {100, 200, 300, 400, 500, 600, 100, 200}},
        {"cut, paste over selection", 0, 1, pasteOver, {200, 300, 100, 600}},
        {"insert silence", -1, 0, silenceAt2, {100, 200, 0, 0, 300, 400, 500, 600}},
    };
    for (const auto& c : cases) {
        Loaded take(8000, 1, mono);
        // With from at -1 there is no selection: amplify works on the whole wave and insertSilence
        // at the cursor.
        if (c.from >= 0) take.document.setSelection(c.from, c.to);
        EXPECT_TRUE(c.edit(take.document)) << c.name;
        EXPECT_EQ(SamplesOf(take.document), c.expected) << c.name;
    }
    Loaded plain(8000, 1, mono);
    D& d = plain.document;
    // || stops at the first true, so the expectation holds only if all four return false.
    EXPECT_FALSE(d.reverse() || d.fadeIn() || d.cut() || d.paste());
    EXPECT_EQ(SamplesOf(d), mono);
}

// The same edits made on plain sample vectors, frame by frame.
struct Reference {
    Samples samples;
    int channels;
    // Replaces frames [a, b) with insert; a == b only inserts, an empty insert only deletes.
    void splice(qint64 a, qint64 b, const Samples& insert) {
        samples.erase(samples.begin() + a * channels, samples.begin() + b * channels);
        samples.insert(samples.begin() + a * channels, insert.begin(), insert.end());
    }
    // Reversing the samples reverses the frames but swaps the sides; each frame swaps them back.
    void reverse(qint64 a, qint64 b) {
        std::reverse(samples.begin() + a * channels, samples.begin() + b * channels);
        // Stereo (L1 R1)(L2 R2) first becomes R2 L2 R1 L1; swapping within each frame gives (L2
        // R2)(L1 R1).
        for (qint64 f = a; f < b; ++f)
            std::reverse(samples.begin() + f * channels, samples.begin() + (f + 1) * channels);
    }
    // factor receives the frame's offset from a, so a fade can vary across the range.
    void gain(qint64 a, qint64 b, const std::function<float(qint64)>& factor) {
        for (qint64 f = a; f < b; ++f) {
            for (int c = 0; c < channels; ++c) {
                auto& s = samples[static_cast<std::size_t>(f * channels + c)];
                // Clamping before the cast keeps products such as 1.7 × 20000 = 34000 inside the
                // 16-bit range; the result is then rounded to nearest.
                const float v = std::clamp(s * factor(f - a), -32768.0f, 32767.0f);
                s = static_cast<std::int16_t>(std::nearbyint(v));
            }
        }
    }
};

TEST(WaveDocument, ManyEditsAcrossBlocksMatchPlainSamplesAndUndoRedoRestoreEverySample) {
    // The fixed seed makes the edits repeat on every run.
    std::mt19937 random(7);
    Samples wave(200000 * 2);
    // After the cast to 16 bits the samples fall in -20000..19999.
    for (auto& s : wave) s = static_cast<std::int16_t>(random() % 40000 - 20000);
    Loaded take(44100, 2, wave);
    WaveDocument& d = take.document;
    Reference reference{wave, 2};
    Samples clipboard;
    // versions[0] is the loaded wave; each edit step adds the samples after it.
    std::vector<Samples> versions{wave};
    for (int step = 0; step < 60; ++step) {
        const qint64 a = random() % d.length();
        // b - a lies in 1..60000, and b never passes the end of the document.
        const qint64 b = a + 1 + random() % std::min<qint64>(d.length() - a, 60000);
        d.setSelection(a, b);
        switch (random() % 6) {
            case 0:
                clipboard.assign(reference.samples.begin() + a * 2,
                                 reference.samples.begin() + b * 2);
                d.cut();
                reference.splice(a, b, {});
                versions.push_back(reference.samples);  // cut and paste are two steps
                // The cursor is picked on the shortened document, and the reference inserts the
                // clipboard at that same frame.
                d.setCursor(random() % d.length());
                reference.splice(d.cursor(), d.cursor(), clipboard);
                d.paste();
                break;
            case 1:
                reference.reverse(a, b);
                d.reverse();
                break;
            case 2:
            case 3: {
                // Odd steps boost by 1.7, which can clip, even steps cut to 0.6.
                const float factor = step % 2 ? 1.7f : 0.6f;
                reference.gain(a, b, [&](qint64) { return factor; });
                d.amplify(factor);
                break;
            }
            case 4:
                // A one-frame fade would make the reference divide by zero; continue also skips
                // the check and the version record.
                if (b - a < 2) continue;
                // Factor k / (b - a - 1) climbs from 0 at the first frame to 1 at the last: for
                // five frames 0, 0.25, 0.5, 0.75, 1.
                reference.gain(a, b, [&](qint64 k) { return float(1.0 / double(b - a - 1) * k); });
                d.fadeIn();
                break;
            case 5:
                // Silence is modelled as zeros over the selected frames.
                reference.splice(a, b, Samples(static_cast<std::size_t>((b - a) * 2), 0));
                d.silenceSelection();
                break;
        }
        ASSERT_EQ(SamplesOf(d), reference.samples) << "step " << step;
        versions.push_back(reference.samples);
    }
    // Undo steps back through every version to the loaded wave; one more undo must fail.
    for (std::size_t back = versions.size() - 1; back > 0; --back) {
        ASSERT_TRUE(d.undo());
        ASSERT_EQ(SamplesOf(d), versions[back - 1]) << "undo to " << back - 1;
    }
    EXPECT_FALSE(d.undo());
    // Redo replays each step forward to the last version.
    for (std::size_t forward = 1; forward < versions.size(); ++forward) {
        ASSERT_TRUE(d.redo());
        ASSERT_EQ(SamplesOf(d), versions[forward]) << "redo to " << forward;
    }
}

TEST(WaveDocument, SavesTheEditedWaveAndLoadsItBack) {
    Samples wave(300000 * 2);  // long enough to be read in two halves
    // Left a fast saw, right a slow ramp.
    for (std::size_t f = 0; f < wave.size() / 2; ++f) {
        // f * 7 is truncated to 16 bits, a fast saw; the right channel repeats every 9973 frames,
        // from -5000 to 14944.
        wave[f * 2] = static_cast<std::int16_t>(f * 7);
        wave[f * 2 + 1] = static_cast<std::int16_t>(f % 9973 * 2 - 5000);
    }
    Loaded take(22050, 2, wave);
    take.document.setSelection(1000, 90000);
    take.document.reverse();
    take.document.amplify(1.5);
    ASSERT_EQ(take.document.save(take.path), "");
    // Saving leaves no file beside the take.
    EXPECT_EQ(QDir(take.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    WaveDocument again;
    ASSERT_EQ(again.load(take.path), "");
    EXPECT_EQ(again.channelCount(), 2);
    EXPECT_EQ(SamplesOf(again), SamplesOf(take.document));
    // A failed load returns an error text and leaves the loaded document as it was: still 300000
    // frames.
    EXPECT_NE(again.load(take.dir.filePath("missing.wav")), "");
    EXPECT_EQ(again.length(), 300000);
    // Any other wave is scaled to 16 bits and clipped at full scale.
    ASSERT_TRUE(writeTestWave(take.dir.filePath("float.wav"), 8000, 1, 3, [](long f, int) {
        // 0.5 and -0.25 scale by 32768 to 16384 and -8192; 1.5 lies past full scale and clips to
        // 32767.
        return std::array{0.5f, -0.25f, 1.5f}[f];
    }));
    ASSERT_EQ(again.load(take.dir.filePath("float.wav")), "");
    EXPECT_EQ(SamplesOf(again), (Samples{16384, -8192, 32767}));
}

}  // namespace
