#pragma once

#include "base/pads.h"
#include "components/converter/mp3_converter.h"
#include "components/worker/background_jobs.h"

#include <QObject>
#include <QString>

#include <array>

namespace oq {

class PadControls;
class ProgramEvents;
class Prompts;
class WaveChannels;
struct Context;

// Decodes an mp3 for a pad into a 16-bit stereo wave; "i_SUCCESS" or the
// converter's error code.
QString ConvertMp3ForSlot(const QString& source, const QString& destination,
                          const ConversionProgress& progress = {});

// "Select Wave File" on each pad: binds a sound file to the pad's slot. Waves,
// FLAC, Ogg and AIFF play as they are; an mp3 is decoded on the worker into a
// wave beside it (one that is there already, in any letter case, is taken as it
// is) and the slot gets that wave. The pad's channel starts decoding its new
// sound at once, so the first press need not wait.
class WaveFileSelection : public QObject {
    Q_OBJECT
  public:
    // Source texts; they are shown through tr().
    static constexpr const char* kAudioFileFilter = QT_TR_NOOP(
        "Audio "
        "Files(*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff)|*.wav;*.mp3;*."
        "flac;*.ogg;*.aif;*.aiff");
    static constexpr const char* kLoadingStatus = QT_TR_NOOP("Loading sound file.Please wait...");

    WaveFileSelection(Context& context, WaveChannels& channels, Prompts& prompts,
                      ProgramEvents& events, const PadControls& pads, QObject* parent = nullptr);
    ~WaveFileSelection() override;

    // The click of a pad's "Select Wave File".
    void selectWaveFile(int note);
    // What the command does with the file chosen, for a file dropped on the pad.
    void assignWaveFile(int note, const QString& path);
    // A wave, AIFF, FLAC, Ogg or mp3 file by its name: what a pad can be given.
    static bool isPadSoundFile(const QString& path);
    bool decoding(int note) const { return isPad(note) && decoding_[note - kFirstPad]; }

    // The wave an mp3 decodes into: its path without the last four characters,
    // then ".wav".
    static QString waveTargetOf(const QString& mp3Path);
    // The file of that name already in the mp3's folder, in any letter case; ""
    // when none.
    static QString existingWaveOf(const QString& mp3Path);
    // On the worker: decodes the mp3 beside itself and returns the wave's path;
    // throws on failure.
    static QString ConvertToWave(const QString& mp3Path, JobControl& control);

  private:
    void startDecode(int note, const QString& mp3Path);
    void endDecode(int note);
    void bind(int note, const QString& target);
    void report(const QString& text);
    void done();

    Context& context_;
    WaveChannels& channels_;
    Prompts& prompts_;
    ProgramEvents& events_;
    const PadControls& pads_;
    std::array<bool, kPadCount> decoding_{};
    // A decode whose pad was given another file, or whose table was replaced,
    // binds nothing.
    std::array<quint64, kPadCount> selection_{};
    std::array<Job, kPadCount> decodes_{};
    // Destroyed first, so no decode outlives what it reports to.
    BackgroundJobs jobs_{1};
};

}  // namespace oq
