/*
 * Presents the MIDI setup as a modal dialog: a choice of MIDI system, the Out and In device lists,
 * a test-note button to hold down, and explanations shown on request. The dialog holds no device
 * state of its own. session_ supplies the lists and selections and receives system changes, test
 * notes, acceptance and cancellation. load and refreshLists fill the combo boxes from session_,
 * and loadWhenShown_ puts that filling off until the next non-spontaneous show whenever the dialog
 * is hidden or was cancelled. Accepting passes each list's index and item data to session_ before
 * the dialog closes.
 */
#include "midi/midi_setup_dialog.h"

#include "components/widgets/device_name_list.h"
#include "components/widgets/dialog_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace oq {

namespace {

// Marked for extraction only. makeInfo translates each text through tr, whose context for this
// class is the same "oq::MidiSetupDialog", so the stored translations match.
const char* const kInfoTexts[] = {
    QT_TRANSLATE_NOOP(
        "oq::MidiSetupDialog",
        "The purpose of this setup is to enable Orvelle - Quindara software to communicate with "
        "the "
        "soundcard and any external MIDI controller like an electronic keyboard, digital piano or "
        "other similar device you might have connected to the computer."),
    QT_TRANSLATE_NOOP("oq::MidiSetupDialog",
                      "As the names and types of MIDI drivers vary from one computer to another "
                      "you have to select "
                      "the ones that works on your computer."),
    QT_TRANSLATE_NOOP("oq::MidiSetupDialog",
                      "To select MIDI Out driver choose one from the MIDI Out Driver selection box "
                      "and click on the "
                      "\"Test MIDI Out\" button. If you can hear the sound of a piano note you "
                      "have found the right "
                      "driver. Click \"Ok\" button to accept and save the MIDI settings."),
    QT_TRANSLATE_NOOP("oq::MidiSetupDialog",
                      "If you have got a MIDI device connected to the computer, please refer to "
                      "the manual for your "
                      "MIDI In driver details."),
    QT_TRANSLATE_NOOP("oq::MidiSetupDialog",
                      "If you haven't got any MIDI devices connected to the computer you don't "
                      "have to select any "
                      "MIDI In drivers."),
};

// The explanations wrap at this many average characters, which keeps the dialog compact.
constexpr int kInfoWidthInCharacters = 60;

// The label shares the combo box's parent and is its buddy, so the label's shortcut moves focus to
// the box.
QLabel* caption(const QString& text, const QString& name, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

// Clearing first drops the devices from the previous system or the previous look before the new
// names go in.
void fill(QComboBox* list, const QStringList& names, int selection) {
    list->clear();
    for (const QString& name : names) addDeviceName(list, name);
    list->setCurrentIndex(selection);
}

}  // namespace

MidiSetupDialog::MidiSetupDialog(MidiSetup& midiSetup, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), session_(midiSetup, settings) {
    setObjectName(QStringLiteral("frmMIDISETUP"));
    setWindowTitle(tr("MIDI Setup"));
    setModal(true);

    comboSystem_ = makeDropDownList(QStringLiteral("ComboMIDISystem"),
                                    tr("The MIDI system the devices are found on"), this);
    for (MidiSystem system : kMidiSystemChoices) {
        // The system is stored as an int in the item data, which the handler below casts back.
        comboSystem_->addItem(midiSystemChoiceName(system), static_cast<int>(system));
    }
    lblSystemNote_ = new QLabel(this);
    lblSystemNote_->setObjectName(QStringLiteral("lblMIDISystemNote"));
    comboMidiOut_ = makeDropDownList(QStringLiteral("ComboMIDIOUT"),
                                     tr("The device that plays the MIDI slots"), this);
    comboMidiIn_ = makeDropDownList(QStringLiteral("ComboMIDIIN"),
                                    tr("The keyboard or controller that plays the pads"), this);
    auto* cmdTestMidi = makeDialogButton(tr("Test MIDI Out"), QStringLiteral("cmdTestMidi"),
                                         tr("Hold to sound middle C on the MIDI Out device"), this);
    auto* cmdMoreInfo = makeDialogButton(tr("More Info"), QStringLiteral("cmdMoreInfo"),
                                         tr("Explains the choices"), this);
    auto* cmdOK = makeDialogButton(tr("Ok"), QStringLiteral("cmdOK"),
                                   tr("Store the devices and open them"), this);
    // Made the default button, so Enter in the dialog accepts.
    cmdOK->setDefault(true);
    auto* cmdCancel = makeDialogButton(tr("Cancel"), QStringLiteral("cmdCancel"),
                                       tr("Leave the devices as they were"), this);

    auto* system = new QHBoxLayout;
    system->addWidget(comboSystem_);
    system->addWidget(lblSystemNote_);
    system->addStretch();
    auto* choices = new QGridLayout;
    choices->addWidget(caption(tr("MIDI System"), QStringLiteral("lblMIDISystem"), comboSystem_), 0,
                       0);
    choices->addLayout(system, 1, 0, 1, 2);
    choices->addWidget(caption(tr("MIDI Out Driver"), QStringLiteral("lblMIDIOUT"), comboMidiOut_),
                       2, 0);
    choices->addWidget(comboMidiOut_, 3, 0);
    choices->addWidget(cmdTestMidi, 3, 1);
    choices->addWidget(caption(tr("MIDI In Driver"), QStringLiteral("lblMIDIIN"), comboMidiIn_), 4,
                       0);
    choices->addWidget(comboMidiIn_, 5, 0);
    choices->addWidget(cmdMoreInfo, 5, 1);
    choices->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    info_ = makeInfo();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(info_);
    // The dialog's size follows its layout, so showing info_ makes it taller and hiding it shrinks
    // it again.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The test note sounds while the button is held, by mouse or by the space bar.
    connect(cmdTestMidi, &QPushButton::pressed, this,
            [this] { session_.startTestNote(comboMidiOut_->currentIndex()); });
    // Ends the note only if one is sounding.
    connect(cmdTestMidi, &QPushButton::released, this, [this] {
        if (session_.testNoteSounding()) session_.endTestNote();
    });
    connect(comboSystem_, &QComboBox::currentIndexChanged, this, [this] {
        // The item data set above turns the chosen entry back into a MidiSystem.
        // session_.changeSystem returns the new system's lists, which are shown at once.
        const auto system = static_cast<MidiSystem>(comboSystem_->currentData().toInt());
        showLists(session_.changeSystem(system));
    });
    connect(cmdMoreInfo, &QPushButton::clicked, this, &MidiSetupDialog::showMoreInfo);
    connect(cmdOK, &QPushButton::clicked, this, &MidiSetupDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &MidiSetupDialog::reject);

    load();
}

QWidget* MidiSetupDialog::makeInfo() {
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("fraInfo"));
    auto* layout = new QVBoxLayout(info);
    layout->setContentsMargins(0, 0, 0, 0);
    // For example, an average character width of 7 pixels gives labels 420 pixels wide.
    const int width = kInfoWidthInCharacters * fontMetrics().averageCharWidth();
    int index = 0;
    for (const char* text : kInfoTexts) {
        auto* label = new QLabel(tr(text), info);
        // The names run from lblinfo0 to lblinfo4, one for each text.
        label->setObjectName(QStringLiteral("lblinfo%1").arg(index++));
        // Plain text, so a translation that holds markup characters is shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFixedWidth(width);
        layout->addWidget(label);
    }
    info->hide();
    return info;
}

void MidiSetupDialog::load() {
    {
        // Blocking signals stops this setCurrentIndex from reaching changeSystem. The braces end
        // the block before the lists are filled.
        const QSignalBlocker quiet(comboSystem_);
        comboSystem_->setCurrentIndex(
            comboSystem_->findData(static_cast<int>(session_.midiSystem())));
    }
    showLists(session_.load());
    // Cleared, since the lists now show what session_ holds.
    loadWhenShown_ = false;
}

void MidiSetupDialog::showLists(const MidiDeviceLists& lists) {
    fill(comboMidiIn_, lists.inNames, lists.inSelection);
    fill(comboMidiOut_, lists.outNames, lists.outSelection);
    const QString note = midiSystemNote(session_.midiSystem());
    lblSystemNote_->setText(note);
    lblSystemNote_->setVisible(!note.isEmpty());
}

void MidiSetupDialog::refreshLists() {
    // A hidden dialog only marks itself for a full load at its next show.
    if (!isVisible()) {
        loadWhenShown_ = true;
        return;
    }
    // The current choices are kept by item data. If "Keys" was chosen at index 2 and the new In
    // list has it at 1, the selection becomes 1. A device no longer listed leaves session_'s own
    // selection in place.
    const QString inName = comboMidiIn_->currentData().toString();
    const QString outName = comboMidiOut_->currentData().toString();
    MidiDeviceLists lists = session_.load();
    if (lists.inNames.contains(inName))
        lists.inSelection = static_cast<int>(lists.inNames.indexOf(inName));
    if (lists.outNames.contains(outName))
        lists.outSelection = static_cast<int>(lists.outNames.indexOf(outName));
    showLists(lists);
}

void MidiSetupDialog::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only the program's own show reloads when marked, calls rememberPorts and centres the dialog.
    if (!event->spontaneous()) {
        if (loadWhenShown_) load();
        session_.rememberPorts();
        centreOnScreen();
    }
    QDialog::showEvent(event);
}

void MidiSetupDialog::centreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    // The dialog is resized first, so the centring uses its final size.
    adjustSize();
    const QRect area = screen->geometry();
    // For example, a 1920-pixel-wide screen at x 0 and a 500-pixel-wide dialog give x = 710.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MidiSetupDialog::showMoreInfo() {
    info_->show();
}

void MidiSetupDialog::accept() {
    // Both the position and the item data of each choice go to session_.
    session_.accept(comboMidiIn_->currentIndex(), comboMidiIn_->currentData().toString(),
                    comboMidiOut_->currentIndex(), comboMidiOut_->currentData().toString());
    QDialog::accept();
}

void MidiSetupDialog::reject() {
    session_.cancel();
    // Marks the combo boxes for reloading at the next show, so choices made before Cancel do not
    // reappear. Hiding info_ returns the dialog to its compact size.
    loadWhenShown_ = true;
    info_->hide();
    QDialog::reject();
}

}  // namespace oq
