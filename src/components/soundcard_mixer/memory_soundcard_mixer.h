#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <QStringList>

namespace oq {

// A soundcard held in memory for tests: the test sets the lines as another program would change
// them, and every write the mixer sends is logged ("3 volume 1000", "3 balance -20", "3 mute 1").
class MemorySoundcardMixer : public SoundcardMixer {
    Q_OBJECT
  public:
    explicit MemorySoundcardMixer(QObject* parent = nullptr) : SoundcardMixer(parent) {}

    void SetLines(SoundcardLineKind kind, std::vector<SoundcardLine> lines) {
        storeLines(kind, std::move(lines));
    }

    QStringList writes;

  protected:
    void writeLine(SoundcardLineKind, const SoundcardLine& line, LineSetting setting) override {
        switch (setting) {
            case LineSetting::Volume:
                writes << QStringLiteral("%1 volume %2").arg(line.id).arg(line.volume);
                break;
            case LineSetting::Balance:
                writes << QStringLiteral("%1 balance %2").arg(line.id).arg(line.balance);
                break;
            case LineSetting::Mute:
                writes << QStringLiteral("%1 mute %2").arg(line.id).arg(line.muted ? 1 : 0);
                break;
        }
    }
};

}  // namespace oq
