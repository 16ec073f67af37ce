#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace oq {

class Fader;
class SoundcardKeys;

// frmSoundcardVolumes: the soundcard's playback or recording lines, and the selected line's
// volume, balance and mute, read afresh from the mixer whenever it tells of a change. Modeless;
// it passes the main window's playing keys on (`keys`, when given). Shift and a mouse release
// over its background show the Debug frame. Closing it deletes it.
class SoundcardVolumesDialog : public QDialog {
    Q_OBJECT
  public:
    SoundcardVolumesDialog(SoundcardMixer& mixer, SoundcardKeys* keys, QWidget* parent = nullptr);
    ~SoundcardVolumesDialog() override;

    QGroupBox* frameSoundcardControl;
    QRadioButton* optPlayback;
    QRadioButton* optRecording;
    QGroupBox* frameSoundcardVolume;
    QListWidget* lstLines;
    Fader* SoundcardControl;
    QSlider* sldBalance;
    QCheckBox* chkMute;
    QLabel* lblCurrentVolume;
    QPushButton* cmdClose;
    QGroupBox* FframeDebug;
    QSpinBox* spinVolumeValue;
    QLabel* lblVolumeValue;
    QPushButton* cmdSetVolume;
    QComboBox* comboControlNumber;
    QListWidget* listVolumesPlayback;
    QPushButton* cmdReload;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void buildControls();
    void GetSoundcardSettings();
    void FillTheList();
    void fillLines(std::optional<quint32> keepId);
    quint32 selectedLineId(int entry) const;
    void lstLinesClick(int entry);
    void soundcardControlChange();
    void linesChanged();

    SoundcardMixer& mixer_;
    SoundcardKeys* keys_;
};

}  // namespace oq
