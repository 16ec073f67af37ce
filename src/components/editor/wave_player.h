#pragma once

#include "components/audio/playback/engine_wave_channels.h"
#include "components/editor/wave_document.h"

#include <QObject>
#include <QTimer>

namespace oq {

// Plays the document's current pieces through the mixer's player voice, read where they lie,
// so an hour-long take plays without being copied. The pieces are handed to the audio thread
// the way pads' buffers are and freed back on the user-interface thread.
class WavePlayer : public QObject {
    Q_OBJECT
  public:
    WavePlayer(WaveDocument& document, EngineWaveChannels& channels, QObject* parent = nullptr);
    ~WavePlayer() override;

    // From the selection's start to its end, or from the cursor (the start, when the cursor is
    // at the end) to the end of the wave.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    qint64 position() const;  // frame being heard; -1 while stopped

  signals:
    void progress(double percent);  // 0..100; exactly 100 once when playback ends or stops

  private:
    void finish();
    void tick();

    WaveDocument& document_;
    EngineWaveChannels& channels_;
    QTimer timer_;
    bool playing_ = false;
    qint64 from_ = 0;
    qint64 to_ = 0;
};

}  // namespace oq
