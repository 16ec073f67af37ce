#pragma once

#include "engine/pad_response.h"

#include <QWidget>

class QActionGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace oq {

class Fader;
class LevelMeter;
class LeverSwitch;
class MiddleElidedLabel;
class RotaryKnob;

// One pad's column on the main window: the function switch (with the info label that covers it
// after a transpose or velocity command), the play-mode lever, pan, volume with the two level
// meters, frequency, the velocity response and the choke group (a button with a menu each), and
// the wave file's name over its button; each control with a short caption. The column only holds
// the controls; the window connects them to the pad logic.
class PadStrip : public QWidget {
    Q_OBJECT
  public:
    PadStrip(int note, const QString& title, QWidget* parent = nullptr);

    int note() const { return note_; }

    LeverSwitch* ModeSelector;
    LeverSwitch* switchLoopOption;
    RotaryKnob* knobPan;
    Fader* sliderVolume;
    Fader* sliderFrequency;
    LevelMeter* Level_Left;
    LevelMeter* Level_Right;
    QPushButton* cmdSelectWaveFile;
    QLabel* lblDisplayMidiParameter;
    QToolButton* cmdVelocity;
    QToolButton* cmdChokeGroup;

    // The info label in place of the function switch, or the switch again.
    void showInfoLabel(bool shown);
    bool infoLabelShown() const;
    // Colours the column for a MIDI or a wave slot.
    void showFunction(bool wave);
    // The pad's wave file: a wave pad shows its name, the full path in the tool tip.
    void showWaveFile(const QString& path);
    // The settings as the slot has them; the buttons' texts, tips and menus follow.
    void showVelocity(const VelocityResponse& response);
    void showChokeGroup(int group);

  signals:
    // The player chose in a menu.
    void velocityChosen(const VelocityResponse& response);
    void chokeGroupChosen(int group);

  private:
    void showWaveFileName();
    QWidget* buildVelocityAndChoke();

    int note_;
    bool wave_ = false;
    QString wavePath_;
    MiddleElidedLabel* waveFile_;
    QStackedWidget* functionArea_;
    QLabel* title_;
    VelocityResponse velocity_;
    QActionGroup* curves_ = nullptr;
    QActionGroup* floors_ = nullptr;
    QActionGroup* groups_ = nullptr;
};

}  // namespace oq
