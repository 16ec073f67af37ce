/*
 * Builds the modal audio setup dialog from the stored AudioDeviceSettings and keeps the device
 * lists, API note and latency label in step as the user changes the API or period. On OK it writes
 * the choice back and restarts the engine. Every combo box carries its value as item data, so
 * choice() rebuilds a settings value from the controls alone. Test plays a tone through the engine
 * as it runs now, not through the unsaved choice.
 */
#include "audio_setup/audio_setup_dialog.h"

#include "audio_setup/audio_setup_choice.h"
#include "components/audio/audio_engine.h"
#include "components/audio/playback/test_tone.h"
#include "components/widgets/device_name_list.h"
#include "components/widgets/dialog_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace oq {

namespace {

// Used for the latency text when the engine has no output device to ask for its rate.
constexpr int kUnknownRate = 48000;

// "Default" first (stored as ""), then the names. A stored device the system does not list now
// (its server is down, or it is unplugged) stays on offer, so OK does not forget it.
void fillDeviceList(QComboBox* list, QStringList names, const QString& keep, bool named) {
    list->clear();
    // Default carries an empty string as data, matching an unset device in the settings.
    list->addItem(QCoreApplication::translate("oq::AudioSetupDialog", "Default"), QString());
    // A disabled list still holds Default, so choice() reads an empty device for Automatic and
    // None.
    list->setEnabled(named);
    if (!named) return;
    // A stored device that is unplugged now is put first after Default, so it stays listed and
    // selected.
    if (!keep.isEmpty() && !names.contains(keep)) names.prepend(keep);
    for (const QString& name : names) addDeviceName(list, name);
    // findData gives -1 when keep is not listed, which max turns into Default at index 0; an empty
    // keep matches Default's own data.
    list->setCurrentIndex(std::max(0, list->findData(keep)));
}

}  // namespace

AudioSetupDialog::AudioSetupDialog(AudioEngine& engine, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), engine_(engine), settings_(settings) {
    setObjectName(QStringLiteral("frmAudioSetup"));
    setWindowTitle(tr("Audio Setup"));
    setModal(true);

    comboApi_ = makeDropDownList(QStringLiteral("ComboAudioAPI"),
                                 tr("The sound system the pads play through"), this);
    for (AudioApi api : kAudioApiChoices) {
        // The enum value is the item data, so choice() casts it back whatever the list order.
        comboApi_->addItem(audioApiChoiceName(api), static_cast<int>(api));
    }
    lblApiNote_ = new QLabel(this);
    lblApiNote_->setObjectName(QStringLiteral("lblAudioAPINote"));
    comboOutput_ = makeDropDownList(QStringLiteral("ComboAudioOUT"),
                                    tr("The device that plays the pads"), this);
    comboInput_ = makeDropDownList(QStringLiteral("ComboAudioIN"),
                                   tr("The device the recorder records from"), this);
    comboPeriod_ = makeDropDownList(QStringLiteral("ComboPeriod"),
                                    tr("Frames per period: fewer play sooner, more are safer "
                                       "on a busy computer"),
                                    this);
    for (int frames : kPeriodFrameChoices) comboPeriod_->addItem(QString::number(frames), frames);
    lblLatency_ = new QLabel(this);
    lblLatency_->setObjectName(QStringLiteral("lblLatency"));
    lblLatency_->setToolTip(tr("How long one period lasts"));

    auto* cmdTest = makeDialogButton(tr("Test"), QStringLiteral("cmdTestAudio"),
                                     tr("Play a short tone through the sound device in use"), this);
    auto* cmdOK = makeDialogButton(tr("Ok"), QStringLiteral("cmdOK"),
                                   tr("Store the choice and restart the sound"), this);
    cmdOK->setDefault(true);
    auto* cmdCancel = makeDialogButton(tr("Cancel"), QStringLiteral("cmdCancel"),
                                       tr("Leave the sound as it is"), this);

    auto* period = new QHBoxLayout;
    period->addWidget(comboPeriod_);
    period->addWidget(lblLatency_);
    period->addStretch();
    form_ = new QFormLayout;
    form_->addRow(tr("Audio API"), comboApi_);
    form_->addRow(QString(), lblApiNote_);
    form_->addRow(tr("Output Device"), comboOutput_);
    form_->addRow(tr("Input Device"), comboInput_);
    form_->addRow(tr("Period"), period);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTest);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const AudioDeviceSettings stored = AudioDeviceSettings::read(settings_);
    comboApi_->setCurrentIndex(comboApi_->findData(static_cast<int>(stored.api)));
    int periodIndex = comboPeriod_->findData(stored.periodFrames);
    if (periodIndex < 0) {
        // A period set by hand stays what it is until the user picks another.
        comboPeriod_->addItem(QString::number(stored.periodFrames), stored.periodFrames);
        periodIndex = comboPeriod_->count() - 1;
    }
    comboPeriod_->setCurrentIndex(periodIndex);
    // Filled after the API is selected, because fillDevices reads the API from its combo box.
    fillDevices(stored.outputDevice, stored.inputDevice);
    showApiNote();
    showLatency();

    // Connected only after the initial fill, so setting the stored values above fires none of
    // these handlers.
    connect(comboApi_, &QComboBox::currentIndexChanged, this, [this] {
        // Devices are read before the lists are refilled, so a switch between two named APIs keeps
        // a device the new list lacks. A switch to Automatic or None empties the lists and drops
        // it.
        const AudioDeviceSettings now = choice();
        fillDevices(now.outputDevice, now.inputDevice);
        showApiNote();
    });
    connect(comboPeriod_, &QComboBox::currentIndexChanged, this, &AudioSetupDialog::showLatency);
    connect(cmdTest, &QPushButton::clicked, this, [this] { playTestTone(engine_); });
    connect(cmdOK, &QPushButton::clicked, this, &AudioSetupDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &AudioSetupDialog::reject);
}

AudioDeviceSettings AudioSetupDialog::choice() const {
    AudioDeviceSettings chosen;
    chosen.api = static_cast<AudioApi>(comboApi_->currentData().toInt());
    chosen.outputDevice = comboOutput_->currentData().toString();
    chosen.inputDevice = comboInput_->currentData().toString();
    chosen.periodFrames = comboPeriod_->currentData().toInt();
    return chosen;
}

// Overrides QDialog::accept, so OK, and Enter on the default button, store the choice and restart
// the engine before the dialog closes.
void AudioSetupDialog::accept() {
    storeAudioDeviceSettings(choice(), settings_);
    engine_.restart();
    QDialog::accept();
}

// Automatic and None take no device names: Automatic may pick another system next time.
void AudioSetupDialog::fillDevices(const QString& output, const QString& input) {
    const AudioApi api = static_cast<AudioApi>(comboApi_->currentData().toInt());
    const bool named = api != AudioApi::Automatic && api != AudioApi::None;
    // APIs without device names pass an empty list and skip the device queries.
    fillDeviceList(comboOutput_, named ? audioOutputDeviceNames(api) : QStringList(), output,
                   named);
    fillDeviceList(comboInput_, named ? audioInputDeviceNames(api) : QStringList(), input, named);
}

void AudioSetupDialog::showApiNote() {
    const QString note = audioApiNote(static_cast<AudioApi>(comboApi_->currentData().toInt()));
    lblApiNote_->setText(note);
    // An empty note hides the whole form row rather than leaving a blank gap.
    form_->setRowVisible(lblApiNote_, !note.isEmpty());
}

void AudioSetupDialog::showLatency() {
    // The rate is that of the running device, not of the unsaved choice; without a device 48000 Hz
    // is assumed.
    QString text = periodLatencyText(comboPeriod_->currentData().toInt(), engineRate());
    // A server that queues more than the period says how long it really is.
    const AudioOutputDevice* device = engine_.outputDevice();
    // Only a reported latency of zero or more is added after the period's own figure.
    if (device != nullptr && device->reportedLatencyMs() >= 0) {
        text += tr(" (the server reports %1 ms)").arg(device->reportedLatencyMs(), 0, 'f', 1);
    }
    lblLatency_->setText(text);
}

int AudioSetupDialog::engineRate() const {
    const AudioOutputDevice* device = engine_.outputDevice();
    return device != nullptr ? device->format().sampleRate : kUnknownRate;
}

}  // namespace oq
