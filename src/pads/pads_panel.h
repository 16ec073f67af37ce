#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace oq {

class GlobalMidiCommands;
class PadControls;
class PadStrip;
class PianoKey;
class ProgramEvents;
class WaveChannels;
struct Context;

// The sixteen pads over the on-screen keyboard, with the transpose bar above them. User changes
// of the controls go to the pad logic; what the program changes comes back through its events.
class PadsPanel : public QWidget {
    Q_OBJECT
  public:
    PadsPanel(Context& context, PadControls& pads, GlobalMidiCommands& globalCommands,
              WaveChannels& channels, ProgramEvents& events, QWidget* parent = nullptr);

    PadStrip* pad(int note) const;
    PianoKey* key(int note) const;

    // Every pad's controls from the table, without counting as an edit.
    void showTable();
    void showPad(int note);
    // The volume faders stop at -50 dB.
    void SetAudioVolumeRange();
    // The mouse no longer reaches the keys: a held key comes up as its release would.
    void endMouseHolds();
    void hideNoteMarker() { PlaceNoteMarker(-1); }

    bool keyShownPressed(int note) const;
    bool transposeInfoBarShown() const;
    QString transposeInfoBarText() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildPads();
    QWidget* buildKeyboard();
    void connectControls();
    void follow(ProgramEvents& events);
    void showKey(int note, bool pressed);
    void PlaceNoteMarker(int note);
    void ShowMidiInfoLabels(const QStringList& captions, bool green);
    void HideMidiInfoLabels();
    void ShowTransposeInfoBar();
    void placeTransposeBar();
    void refreshMeters();

    Context& context_;
    PadControls& pads_;
    GlobalMidiCommands& globalCommands_;
    WaveChannels& channels_;
    std::array<PadStrip*, 16> padStrips_{};
    std::array<PianoKey*, 16> keys_{};
    QWidget* padArea_ = nullptr;
    QLabel* PanelTranspose = nullptr;
    QTimer timerHideMidiParamsLabels;
    QTimer timerHideTransposeInfoBar;
    QTimer meterTimer_;
    int markedKey_ = -1;
};

}  // namespace oq
