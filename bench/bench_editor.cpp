// The editor on a 60-minute stereo 44.1 kHz take that the benchmark writes into a temporary
// folder:
//   take_load_60min_ms  opening the take until the whole view is drawn (median of three)
//   edit_60min_ms       the slowest of cut, paste, reverse and fade of 10 minutes and amplify of
//                       the whole take, each with its re-save of the take file
//   edit_60min_vs_sox   `sox in.wav out.wav reverse` on the same file, divided by our reverse of
//                       10 minutes with its re-save
//   undo_memory_mb      heap memory added by 20 edits that all stay in the undo history
//   redraw_60min_ms     the slowest full redraw of a 1000 x 300 view at any zoom, offscreen
#include "components/editor/view/wave_view.h"
#include "components/editor/wave_document.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <functional>
#include <memory>

using namespace oq;

namespace {

constexpr int kRate = 44100;
constexpr qint64 kFrames = qint64{60} * 60 * kRate;
constexpr qint64 kTenMinutes = qint64{10} * 60 * kRate;

struct Take {
    QTemporaryDir dir;
    QString path;
    WaveDocument document;
    WaveView view{document};
    Take() : path(dir.filePath("default0.wav")) {
        view.resize(1000, 300);
        // A tone under a slow swell with a little noise: every block differs.
        std::vector<Piece> pieces;
        std::uint32_t noise = 1;
        for (qint64 at = 0; at < kFrames; at += SampleBlock::kBlockFrames) {
            const qint64 frames = std::min<qint64>(SampleBlock::kBlockFrames, kFrames - at);
            std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * 2));
            for (qint64 f = 0; f < frames; ++f) {
                noise = noise * 1664525u + 1013904223u;
                const double swell = 0.2 + 0.7 * ((at + f) % (kRate * 20)) / double(kRate * 20);
                const auto v = static_cast<std::int16_t>(
                    swell * 20000 * ((f * 440 * 2 / kRate) % 2 ? 1 : -1) + (noise >> 24) - 128);
                samples[f * 2] = v;
                samples[f * 2 + 1] = static_cast<std::int16_t>(-v);
            }
            Piece piece;
            piece.frames = frames;
            piece.block = std::make_shared<const SampleBlock>(std::move(samples), 2);
            pieces.push_back(std::move(piece));
        }
        saveWave({std::make_shared<const PieceList>(std::move(pieces), 2), kRate, 2}, path);
        ::sync();  // the take is on disk before anything is timed
    }
};

Take& theTake() {
    static Take take;
    return take;
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// The heap in use, which counts memory freed and taken again exactly where the resident size
// does not.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void draw(WaveView& view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
}

// Each edit of the benchmark, with its selection.
const std::vector<std::pair<const char*, std::function<bool(WaveDocument&)>>>& edits() {
    static const std::vector<std::pair<const char*, std::function<bool(WaveDocument&)>>> edits{
        {"cut",
         [](WaveDocument& d) {
             d.setSelection(kTenMinutes, 2 * kTenMinutes);
             return d.cut();
         }},
        {"paste",
         [](WaveDocument& d) {
             d.setSelection(0, 0);
             d.setCursor(3 * kTenMinutes);
             return d.paste();
         }},
        {"reverse",
         [](WaveDocument& d) {
             d.setSelection(kTenMinutes / 3, kTenMinutes / 3 + kTenMinutes);
             return d.reverse();
         }},
        {"fade",
         [](WaveDocument& d) {
             d.setSelection(kTenMinutes / 7, kTenMinutes / 7 + kTenMinutes);
             return d.fadeOut();
         }},
        {"amplify",
         [](WaveDocument& d) {
             d.deselect();
             return d.amplify(1.5);
         }},
    };
    return edits;
}

void take_load_60min_ms(benchmark::State& state) {
    Take& take = theTake();
    std::vector<double> times;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            times.push_back(milliseconds([&] {
                if (!take.document.load(take.path).isEmpty()) state.SkipWithError("load failed");
                draw(take.view);
            }));
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["take_load_60min_ms"] = times[times.size() / 2];
}
BENCHMARK(take_load_60min_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

double reverseMs = 0;

void edit_60min_ms(benchmark::State& state) {
    Take& take = theTake();
    double slowest = 0;
    for (auto _ : state) {
        for (const auto& [name, edit] : edits()) {
            // Each edit as the player makes them, seconds apart: the disk has written the last.
            ::sync();
            // Named again for the lambda: clang 14, which the naming check runs on, cannot
            // capture a structured binding.
            const double ms = milliseconds([&, name = name, &edit = edit] {
                if (!edit(take.document) || !take.document.save(take.path).isEmpty()) {
                    state.SkipWithError(name);
                }
            });
            state.counters[std::string(name) + "_with_save"] = ms;
            if (std::string(name) == "reverse") reverseMs = ms;
            slowest = std::max(slowest, ms);
        }
    }
    state.counters["edit_60min_ms"] = slowest;
}
BENCHMARK(edit_60min_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

void edit_60min_vs_sox(benchmark::State& state) {
    Take& take = theTake();
    double sox = 0;
    for (auto _ : state) {
        QProcess process;
        sox = milliseconds([&] {
            ::sync();
            process.start("sox", {take.path, take.dir.filePath("sox.wav"), "reverse"});
            process.waitForFinished(-1);
        });
        if (process.exitCode() != 0 || reverseMs <= 0) state.SkipWithError("sox or ours failed");
        QFile::remove(take.dir.filePath("sox.wav"));
    }
    state.counters["sox_reverse_ms"] = sox;
    state.counters["edit_60min_vs_sox"] = sox / reverseMs;
}
BENCHMARK(edit_60min_vs_sox)->Iterations(1)->Unit(benchmark::kMillisecond);

void undo_memory_mb(benchmark::State& state) {
    Take& take = theTake();
    double added = 0;
    for (auto _ : state) {
        take.document.load(take.path);
        const double before = heapMegabytes();
        for (int round = 0; round < 4; ++round) {
            for (const auto& edit : edits()) edit.second(take.document);
        }
        added = heapMegabytes() - before;
        if (!take.document.canUndo()) state.SkipWithError("no undo history");
    }
    state.counters["undo_memory_mb"] = added;
}
BENCHMARK(undo_memory_mb)->Iterations(1)->Unit(benchmark::kMillisecond);

void redraw_60min_ms(benchmark::State& state) {
    Take& take = theTake();
    WaveView& view = take.view;
    double slowest = 0;
    for (auto _ : state) {
        view.showAll();
        // From the whole hour down to single samples, in the middle of the edited take.
        for (int level = 0; level < 24; ++level) {
            draw(view);  // the first drawing at a zoom is not counted apart
            slowest = std::max(slowest, milliseconds([&] { draw(view); }));
            view.zoomIn();
        }
    }
    state.counters["redraw_60min_ms"] = slowest;
}
BENCHMARK(redraw_60min_ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
