/*
 * Builds one pad's column of controls and keeps their display in step with what the caller
 * reports. The constructor lays the controls out top to bottom, each under a small caption, and
 * ends in the MIDI, velocity-off, no-choke state. The show methods store what they are given and
 * redraw the texts, tips and checked menu items from it. The velocity and choke menus only emit a
 * proposal and do not change the stored velocity_; that changes only when showVelocity is called
 * again. showFunction and showWaveFile both end in showWaveFileName, so the file name appears only
 * while the pad is a wave pad, whichever of the two is called first.
 */
#include "pads/pad_strip.h"

#include "components/widgets/dark_theme.h"
#include "components/widgets/fader.h"
#include "components/widgets/level_meter.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/rotary_knob.h"
#include "engine/pad_controls.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace oq {

namespace {

// The value is shown in hundredths of a dB, so -250 reads "Pan: L 2.5 dB", 10000 reads "Pan: R
// 100.0 dB" and 0 reads "Pan: centre".
QString panText(int pan) {
    if (pan == 0) return QCoreApplication::translate("oq::PadStrip", "Pan: centre");
    return QCoreApplication::translate("oq::PadStrip", "Pan: %1 %2 dB")
        .arg(pan < 0 ? QCoreApplication::translate("oq::PadStrip", "L")
                     : QCoreApplication::translate("oq::PadStrip", "R"))
        .arg(std::abs(pan) / 100.0, 0, 'f', 1);
}

// Hundredths of a dB: -600 reads "Volume: -6.0 dB".
QString volumeText(int volume) {
    return QCoreApplication::translate("oq::PadStrip", "Volume: %1 dB")
        .arg(volume / 100.0, 0, 'f', 1);
}

// 0 is the one value with its own meaning, the file's own rate; 44100 reads "Frequency: 44100 Hz".
QString frequencyText(int hertz) {
    return hertz == 0
               ? QCoreApplication::translate("oq::PadStrip", "Frequency: the file's own rate")
               : QCoreApplication::translate("oq::PadStrip", "Frequency: %1 Hz").arg(hertz);
}

// The velocity menu's curves, in its order: off, linear, soft, hard.
constexpr int kSoftCurve = -50;
// The curve values the menu sends for Soft and Hard; Linear sends 0. curveIndex reads them back
// only by sign, so any negative curve shows as Soft and any positive one as Hard.
constexpr int kHardCurve = 50;
// Only these floors are offered; a floorDb outside the list leaves no floor item checked.
constexpr int kFloors[] = {-6, -12, -20, -30, -40, -60};  // dB at velocity 1

// Maps a response to the menu index 0 to 3 used by the curve actions and by showVelocity's name
// and tip arrays. When on is false the result is 0 whatever the curve holds; otherwise curve -30
// gives 2 (Soft) and 0 gives 1 (Linear).
int curveIndex(const VelocityResponse& response) {
    if (!response.on) return 0;
    return response.curve == 0 ? 1 : response.curve < 0 ? 2 : 3;
}

// Eighty percent of the widget's size: a 10 pt font gives 8 pt.
QFont smallFont(const QWidget& widget) {
    QFont small = widget.font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    return small;
}

// The short name a control carries in sight, besides its tool tip.
QLabel* caption(const QString& text, QWidget* parent) {
    // The font comes from parent, so parent must not be null.
    auto* caption = new QLabel(text, parent);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(smallFont(*parent));
    return caption;
}

}  // namespace

// Shows its text whole when there is room, else elided in the middle, where a file name keeps
// both its start and its extension. It never widens its column.
class MiddleElidedLabel : public QLabel {
  public:
    // With an Ignored horizontal policy the layout alone sets the width, so a long name never
    // widens the column.
    explicit MiddleElidedLabel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setAlignment(Qt::AlignCenter);
    }
    // The full text is kept so each later resize elides from it, not from an already shortened
    // text.
    void setFullText(const QString& text) {
        fullText_ = text;
        elide();
    }

  protected:
    // The base handler runs first, so width() below is already the new width.
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }

  private:
    void elide() { setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, width())); }

    QString fullText_;
};

// Each control's object name ends in the note, for example "ModeSelector36" for note 36, so every
// column's controls can be told apart by name.
PadStrip::PadStrip(int note, const QString& title, QWidget* parent) : QWidget(parent), note_(note) {
    setObjectName(QStringLiteral("frameWave%1").arg(note));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);

    title_ = new QLabel(title, this);
    title_->setAlignment(Qt::AlignCenter);
    layout->addWidget(title_);

    // Two positions: 0 is MIDI note, 1 is wave sound, in the order of the tips.
    ModeSelector = new LeverSwitch(2, this);
    ModeSelector->setObjectName(QStringLiteral("ModeSelector%1").arg(note));
    ModeSelector->setPositionToolTips({tr("MIDI note"), tr("Wave sound")});
    lblDisplayMidiParameter = new QLabel(QStringLiteral("123"), this);
    lblDisplayMidiParameter->setObjectName(QStringLiteral("lblDisplayMidiParameter%1").arg(note));
    lblDisplayMidiParameter->setAlignment(Qt::AlignCenter);
    lblDisplayMidiParameter->setAutoFillBackground(true);
    QFont big = lblDisplayMidiParameter->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblDisplayMidiParameter->setFont(big);
    // The switch and the info label share one place; showInfoLabel picks which one is visible.
    functionArea_ = new QStackedWidget(this);
    functionArea_->addWidget(ModeSelector);
    functionArea_->addWidget(lblDisplayMidiParameter);
    layout->addWidget(caption(tr("MIDI / Wave"), this));
    layout->addWidget(functionArea_);

    switchLoopOption = new LeverSwitch(4, this);
    switchLoopOption->setObjectName(QStringLiteral("switchLoopOption%1").arg(note));
    QStringList tips;
    for (int position = 0; position < 4; ++position)
        tips << PadControls::loopOptionToolTip(position);
    switchLoopOption->setPositionToolTips(tips);
    layout->addWidget(caption(tr("Loop"), this));
    layout->addWidget(switchLoopOption, 0, Qt::AlignHCenter);

    knobPan = new RotaryKnob(this);
    knobPan->setObjectName(QStringLiteral("knobPan%1").arg(note));
    // ±10000 is ±100.0 dB in panText's hundredths, with 0 as the default, centre.
    knobPan->setRange(-10000, 10000);
    knobPan->setDefaultValue(0);
    knobPan->setValueText(panText);
    layout->addWidget(caption(tr("Pan"), this));
    layout->addWidget(knobPan, 0, Qt::AlignHCenter);

    auto* levels = new QGridLayout;
    levels->setHorizontalSpacing(2);
    levels->setVerticalSpacing(0);
    sliderVolume = new Fader(this);
    sliderVolume->setObjectName(QStringLiteral("sliderVolume%1").arg(note));
    // Hundredths of a dB from -100.0 to 0.0 dB; the panel's SetAudioVolumeRange changes the
    // minimum later.
    sliderVolume->setRange(-10000, 0);
    sliderVolume->setValueText(volumeText);
    Level_Left = new LevelMeter(this);
    Level_Left->setObjectName(QStringLiteral("Level_Left%1").arg(note));
    Level_Right = new LevelMeter(this);
    Level_Right->setObjectName(QStringLiteral("Level_Right%1").arg(note));
    sliderFrequency = new Fader(this);
    sliderFrequency->setObjectName(QStringLiteral("sliderFrequency%1").arg(note));
    // 0 is the file's own rate, anything else is in Hz.
    sliderFrequency->setRange(0, 100000);
    sliderFrequency->setValueText(frequencyText);
    // Slim meters between the two faders, their width following the font so they scale.
    const int meterWidth = std::max(6, fontMetrics().height() / 2);
    Level_Left->setFixedWidth(meterWidth);
    Level_Right->setFixedWidth(meterWidth);
    levels->addWidget(sliderVolume, 0, 0);
    levels->addWidget(Level_Left, 0, 1);
    levels->addWidget(Level_Right, 0, 2);
    levels->addWidget(sliderFrequency, 0, 3);
    levels->addWidget(caption(tr("Vol"), this), 1, 0);
    levels->addWidget(caption(tr("Rate"), this), 1, 3);
    // Only the fader row stretches; the caption row stays one line high.
    levels->setRowStretch(0, 1);
    layout->addLayout(levels, 1);
    layout->addWidget(buildVelocityAndChoke());

    waveFile_ = new MiddleElidedLabel(this);
    waveFile_->setObjectName(QStringLiteral("lblWaveFile%1").arg(note));
    waveFile_->setFont(smallFont(*this));
    // The label keeps one line's height even when empty, so the column keeps its shape when the
    // pad switches between MIDI and wave.
    waveFile_->setMinimumHeight(waveFile_->fontMetrics().height());  // a MIDI pad keeps the line
    layout->addWidget(waveFile_);

    cmdSelectWaveFile = new QPushButton(tr("Select Wave File"), this);
    cmdSelectWaveFile->setObjectName(QStringLiteral("cmdSelectWaveFile%1").arg(note));
    cmdSelectWaveFile->setFont(smallFont(*this));
    layout->addWidget(cmdSelectWaveFile);

    // These calls use the menus built by buildVelocityAndChoke above, so they must stay after it.
    showFunction(false);
    showVelocity({});
    showChokeGroup(0);
}

QWidget* PadStrip::buildVelocityAndChoke() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    // InstantPopup opens the menu on any click. The lambda captures by reference and is only
    // called inside this method.
    const auto menuButton = [&](const char* name, const QString& accessibleName) {
        auto* button = new QToolButton(box);
        button->setObjectName(QLatin1String(name) + QString::number(note_));
        button->setAccessibleName(accessibleName);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, Space opens its menu
        button->setFont(smallFont(*this));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // never widens a column
        button->setMenu(new QMenu(button));
        return button;
    };

    cmdVelocity = menuButton("cmdVelocity", tr("Velocity"));
    QMenu* velocity = cmdVelocity->menu();
    // A QActionGroup is exclusive by default, so only one curve is ever checked. Each action's
    // data is its index, 0 to 3.
    curves_ = new QActionGroup(this);
    const QString curves[] = {tr("Off"), tr("Linear"), tr("Soft"), tr("Hard")};
    for (int index = 0; index < 4; ++index) {
        QAction* action = velocity->addAction(curves[index]);
        action->setCheckable(true);
        action->setData(index);
        curves_->addAction(action);
    }
    velocity->addSection(tr("Level at velocity 1"));
    floors_ = new QActionGroup(this);
    // Each floor action carries its dB as data, for example -20.
    for (const int floor : kFloors) {
        QAction* action = velocity->addAction(tr("%1 dB").arg(floor));
        action->setCheckable(true);
        action->setData(floor);
        floors_->addAction(action);
    }
    // Off sends a default VelocityResponse, dropping the curve and floor. Any other choice starts
    // from the last shown velocity_, so its floor is kept, turns it on and sets the curve: index 1
    // gives 0, 2 gives -50 and 3 gives 50.
    connect(curves_, &QActionGroup::triggered, this, [this](QAction* action) {
        const int index = action->data().toInt();
        VelocityResponse response;
        if (index != 0) {
            response = velocity_;
            response.on = true;
            response.curve = index == 1 ? 0 : index == 2 ? kSoftCurve : kHardCurve;
        }
        emit velocityChosen(response);
    });
    // Only floorDb changes; on and curve come from velocity_. The floors are enabled only while
    // velocity is on, so this is reached only then.
    connect(floors_, &QActionGroup::triggered, this, [this](QAction* action) {
        VelocityResponse response = velocity_;
        response.floorDb = action->data().toInt();
        emit velocityChosen(response);
    });

    cmdChokeGroup = menuButton("cmdChokeGroup", tr("Choke group"));
    groups_ = new QActionGroup(this);
    // There are kChokeGroups + 1 actions, and action g carries group g, with 0 meaning none;
    // showChokeGroup relies on this.
    for (int group = 0; group <= kChokeGroups; ++group) {
        QAction* action =
            cmdChokeGroup->menu()->addAction(group == 0 ? tr("None") : tr("Group %1").arg(group));
        action->setCheckable(true);
        action->setData(group);
        groups_->addAction(action);
    }
    connect(groups_, &QActionGroup::triggered, this,
            [this](QAction* action) { emit chokeGroupChosen(action->data().toInt()); });

    grid->addWidget(caption(tr("Vel"), box), 0, 0);
    grid->addWidget(caption(tr("Choke"), box), 0, 1);
    grid->addWidget(cmdVelocity, 1, 0);
    grid->addWidget(cmdChokeGroup, 1, 1);
    return box;
}

// For on, curve 50 and floor -20, this checks Hard and "-20 dB", sets the button text to "Hard"
// and gives a tip that reads "from -20 dB". When velocity is off, no floor is checked and every
// floor is disabled.
void PadStrip::showVelocity(const VelocityResponse& response) {
    velocity_ = response;
    const int index = curveIndex(response);
    curves_->actions().at(index)->setChecked(true);
    for (QAction* action : floors_->actions()) {
        action->setEnabled(response.on);
        action->setChecked(response.on && action->data().toInt() == response.floorDb);
    }
    const QString shortNames[] = {tr("Off"), tr("Lin"), tr("Soft"), tr("Hard")};
    cmdVelocity->setText(shortNames[index]);
    const QString tips[] = {
        tr("Velocity: off. The pad plays at its volume however hard it is hit"),
        tr("Velocity: linear, from %1 dB at velocity 1 to full level at 127"),
        tr("Velocity: soft curve, from %1 dB at velocity 1 to full level at 127"),
        tr("Velocity: hard curve, from %1 dB at velocity 1 to full level at 127")};
    // The Off tip has no %1, so it is used as it stands.
    cmdVelocity->setToolTip(index == 0 ? tips[0] : tips[index].arg(response.floorDb));
}

void PadStrip::showChokeGroup(int group) {
    // An out-of-range group is shown as none, which also keeps at(group) within the actions.
    if (group < 0 || group > kChokeGroups) group = 0;
    groups_->actions().at(group)->setChecked(true);
    // A dash stands for none, a number for a group.
    cmdChokeGroup->setText(group == 0 ? QStringLiteral("\u2013") : QString::number(group));
    cmdChokeGroup->setToolTip(
        group == 0
            ? tr("Choke group: none. This pad never stops another")
            : tr("Choke group %1: starting this pad stops the other pads of the group").arg(group));
}

// The casts give both branches of the conditional one type.
void PadStrip::showInfoLabel(bool shown) {
    functionArea_->setCurrentWidget(shown ? static_cast<QWidget*>(lblDisplayMidiParameter)
                                          : static_cast<QWidget*>(ModeSelector));
}

bool PadStrip::infoLabelShown() const {
    return functionArea_->currentWidget() == lblDisplayMidiParameter;
}

// The path is kept even on a MIDI pad, so switching back to wave shows it again.
void PadStrip::showWaveFile(const QString& path) {
    wavePath_ = path;
    showWaveFileName();
}

void PadStrip::showWaveFileName() {
    // A MIDI pad shows an empty name and no tool tip. fileName drops the folders:
    // "/sounds/kick.wav" gives "kick.wav".
    const QString path = wave_ ? wavePath_ : QString();
    waveFile_->setFullText(QFileInfo(path).fileName());
    waveFile_->setToolTip(path);
}

// Stores the mode before showWaveFileName, which reads wave_.
void PadStrip::showFunction(bool wave) {
    wave_ = wave;
    showWaveFileName();
    const QColor accent = wave ? waveAccent() : midiAccent();
    // The whole column takes the colour of what the pad does, visible from across the room.
    ModeSelector->setAccentColor(accent);
    switchLoopOption->setAccentColor(accent);
    knobPan->setAccentColor(accent);
    sliderVolume->setAccentColor(accent);
    sliderFrequency->setAccentColor(accent);
    title_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(accent.name()));
}

}  // namespace oq
