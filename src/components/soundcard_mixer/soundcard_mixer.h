#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace oq {

enum class SoundcardLineKind { Playback, Recording };

// One line of the soundcard: a sink or a source of the sound server, or the playback or capture
// side of an ALSA mixer element.
struct SoundcardLine {
    quint32 id = 0;  // unique among the lines of both kinds while the mixer runs
    QString name;    // what people see
    int volume = 0;  // 0..kMaxVolume; the louder side where the sides differ
    bool hasBalance = false;
    int balance = 0;  // -100 (left side only) .. 100 (right side only)
    bool muted = false;

    bool operator==(const SoundcardLine&) const = default;
};

// The soundcard's playback and recording lines with their volume, balance and mute. This is the
// soundcard's mixer, never the pads' mixer (components/audio/playback).
//
// Everything is read from a copy kept on the user-interface thread, so reading never waits on a
// server; a write changes the copy at once and goes to the soundcard behind it. change() tells
// that the current line's volume, balance or mute changed, whoever changed it (this program,
// another one, the desktop's mixer); linesChanged() that lines came or went or were renamed.
// Lines and controls are addressed as the Windows mixer does: by line id and control type.
class SoundcardMixer : public QObject {
    Q_OBJECT
  public:
    static constexpr quint32 kVolumeControl = 0x50030001;
    static constexpr quint32 kMuteControl = 0x20010002;
    static constexpr int kMaxVolume = 65535;

    int PlaybackLineCount() const { return static_cast<int>(playback_.size()); }
    QString PlaybackLineName(int i) const { return at(playback_, i).name; }
    quint32 PlaybackLineId(int i) const { return at(playback_, i).id; }
    int RecordingLineCount() const { return static_cast<int>(recording_.size()); }
    QString RecordingLineName(int i) const { return at(recording_, i).name; }
    quint32 RecordingLineId(int i) const { return at(recording_, i).id; }

    quint32 CurrentLineId() const { return currentLineId_; }
    void setCurrentLineId(quint32 id) { currentLineId_ = id; }

    // Unknown lines have no balance and read as 0.
    bool LineHasBalance(quint32 id) const;
    int GetLineControl(quint32 id, quint32 controlType) const;
    // Volume 0..65535 or mute 0/1; values beyond are clamped, unknown lines ignored.
    void SetLineControl(quint32 id, int value, quint32 controlType = kVolumeControl);
    int GetLineBalance(quint32 id) const;
    // -100..100; ignored for a line without balance.
    void SetLineBalance(quint32 id, int value);

    // Why there are no lines ("" while the mixer works).
    virtual QString problem() const { return {}; }

  signals:
    void controlChanged();
    void linesChanged();

  protected:
    explicit SoundcardMixer(QObject* parent = nullptr) : QObject(parent) {}

    enum class LineSetting { Volume, Balance, Mute };
    // The backend's latest view of one kind of line, in the order the lists show them.
    void storeLines(SoundcardLineKind kind, std::vector<SoundcardLine> lines);
    // Sends one setting of the line (already in `line`) to the soundcard.
    virtual void writeLine(SoundcardLineKind kind, const SoundcardLine& line,
                           LineSetting setting) = 0;

  private:
    static const SoundcardLine& at(const std::vector<SoundcardLine>& lines, int i);
    const SoundcardLine* find(quint32 id) const;
    void write(quint32 id, LineSetting setting, const std::function<void(SoundcardLine&)>& change);

    std::vector<SoundcardLine> playback_;
    std::vector<SoundcardLine> recording_;
    quint32 currentLineId_ = 0;
};

}  // namespace oq
