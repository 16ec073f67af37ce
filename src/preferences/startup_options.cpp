/*
 * Reads and commits the start-up defaults kept in the program's context. load gathers them for the
 * dialog; accept, after guarding unsaved work, writes them to the context and to the settings
 * store under Defaults, then rebuilds every note slot and announces the change.
 */
#include "preferences/startup_options.h"

#include "base/text_values.h"
#include "components/prompts/prompts.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "engine/program.h"
#include "engine/program_events.h"

#include <QCoreApplication>

namespace oq {

namespace {

const QString kDefaults = QStringLiteral("Defaults");

}  // namespace

StartupValues StartupOptions::load() {
    Context& context = program_.context;
    // Only the metronome velocity is reread from the store, with 120 as the fallback; the other
    // six come from the context as they stand.
    context.MetronomeVelocity = lenientNumber(program_.settings.value(
        kDefaults, QStringLiteral("DefaultMetronomeVelocity"), numberText(120)));
    return {context.DefaultMidiChannel, context.DefaultMidiBank, context.DefaultMidiVelocity,
            context.DefaultMidiPatch,   context.MidiMainVolume,  context.DefaultMetronomeNote,
            context.MetronomeVelocity};
}

bool StartupOptions::accept(const StartupValues& values) {
    Context& context = program_.context;
    // Edits on the pads, transpose and velocity leave SlotsEdited alone but are work all the same.
    if (context.SlotsEdited || context.FileChanged) {
        MessagePrompt question{QCoreApplication::translate("oq::StartupOptions",
                                                           "You're about to overwrite your work"),
                               QCoreApplication::translate("oq::StartupOptions",
                                                           "Do yo want to save your work first?"),
                               PromptIcon::Question,
                               {PromptButton::Yes, PromptButton::No},
                               PromptButton::Yes};
        // Escape keeps the work, as Yes does: the dialog stays and nothing is reset.
        question.escapeButton = PromptButton::Yes;
        const PromptButton answer = program_.prompts.message(question);
        // Returning before anything is written leaves context, store and slots untouched, so the
        // caller can keep its dialog open.
        if (answer == PromptButton::Yes) return false;
    }
    context.DefaultMidiChannel = values.channel;
    context.DefaultMidiBank = values.bank;
    context.DefaultMidiVelocity = values.velocity;
    context.DefaultMidiPatch = values.patch;
    context.MidiMainVolume = values.mainVolume;
    context.DefaultMetronomeNote = values.metronomeNote;
    context.MetronomeVelocity = values.metronomeVelocity;
    // Store keys differ from the context's field names; DefaultMetronomeVelocity is the same key
    // load reads.
    const std::pair<const char*, int> stored[] = {
        {"MidiChannel", values.channel},
        {"MidiBank", values.bank},
        {"MidiVelocity", values.velocity},
        {"MidiPatch", values.patch},
        {"MidiMainVolume", values.mainVolume},
        {"DefaultMetronomeNote", values.metronomeNote},
        {"DefaultMetronomeVelocity", values.metronomeVelocity}};
    for (const auto& [key, value] : stored)
        program_.settings.setValue(kDefaults, QString::fromLatin1(key), numberText(value));
    emit program_.events.startupDefaultsChanged();
    // Runs only after the context holds the new defaults, and tableReplaced is emitted once it has
    // finished.
    InitializeAllMidiNotes(context, program_.names, program_.channels);
    emit program_.events.tableReplaced();
    return true;
}

}  // namespace oq
