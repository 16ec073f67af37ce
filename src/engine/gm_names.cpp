/*
 * Looks up display names for MIDI numbers. Pitch classes come from a fixed table, and program and
 * drum names come from line k of two text lists found beside the executable or in a shared data
 * folder. readListFileLines reads a whole list again on each lookup. loadList turns a list into
 * numbered picker items, or gives a numbered fallback and an optional message when the file cannot
 * be opened.
 */
#include "engine/gm_names.h"

#include "base/ansi_text.h"
#include "components/prompts/prompts.h"
#include "engine/note_slots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace oq {

namespace {

// Indexed by note % 12: note 61 gives 61 % 12 = 1, so "C#/Db".
const char* const kPitchClasses[12] = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                       "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};

// Line `number` of the file, or "" when the file is shorter.
QString lineOf(const QString& path, int number, bool* found) {
    const QStringList lines = readListFileLines(path, found);
    // A negative number, or one past the last line, gives "" whether or not the file was found.
    return number >= 0 && number < lines.size() ? lines[number] : QString();
}

}  // namespace

QStringList readListFileLines(const QString& path, bool* found) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (found) *found = false;
        return {};
    }
    if (found) *found = true;
    const QString text = decodeAnsiText(file.readAll());
    QStringList lines = text.split(u'\n');
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        // This handles files with CR LF line ends: "a\r\nb\r\n" splits into "a\r", "b\r" and "",
        // the empty last line is dropped and the CRs are chopped, leaving "a" and "b".
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

GmNames::GmNames(QString instrumentFile, QString drumFile, Prompts& prompts)
    : instrumentFile_(std::move(instrumentFile)),
      drumFile_(std::move(drumFile)),
      prompts_(&prompts) {}

QString GmNames::installedListFile(const QString& name) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    // An installed tree moved elsewhere (unpacked into a private root, say) still finds them.
    const QString relative = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../share/orvelle-quindara/") + name);
    if (QFileInfo::exists(relative)) return QDir::cleanPath(relative);
    // The build-time data folder is returned without checking that the file is there; a missing
    // file shows up only when a lookup or loadList cannot open it.
    return QDir(QStringLiteral(OQ_DATA_INSTALL_DIR)).filePath(name);
}

GmNames GmNames::installed(Prompts& prompts) {
    return GmNames(installedListFile(QStringLiteral("genmidi.txt")),
                   installedListFile(QStringLiteral("genmididrums.txt")), prompts);
}

QString GmNames::GetNoteName(int note) const {
    if (note < 0) {
        prompts_->message(notice(QCoreApplication::translate("oq::GmNames", "Invalid MIDI Note"),
                                 PromptIcon::None));
        return QString();
    }
    // Note 60 gives 60 % 12 = 0, so the result is "C 60 " with its trailing blank.
    return QStringLiteral("%1 %2 ").arg(QLatin1String(kPitchClasses[note % 12])).arg(note);
}

QString GmNames::GetInstrumentName(int program) const {
    bool found = false;
    const QString line = lineOf(instrumentFile_, program, &found);
    // Only an unreadable file gives the numbered fallback; a readable file too short for `program`
    // gives "".
    return found ? line : QStringLiteral("Instrument Number = %1").arg(program);
}

QString GmNames::GetDrumName(int key) const {
    return lineOf(drumFile_, key, nullptr);
}

// Not translated, like the note and instrument names: descriptions go into setup files.
QString GmNames::GetMidiInfoText(int note, const NoteSlot& slot) const {
    if (slot.MidiChannel.value() == 9) {
        return QStringLiteral("MIDI Drum Note  ") + GetDrumName(note);
    }
    // The trailing blank from GetNoteName plus this one leaves two blanks before the instrument
    // name.
    return QStringLiteral("MIDI Note ") + GetNoteName(note) + u' ' +
           GetInstrumentName(slot.MidiPatch.value());
}

QString GmNames::GetInputLabel(int note) {
    if (note >= 49 && note <= 56)
        return QCoreApplication::translate("oq::GmNames", "Adaptive Input %1").arg(note - 48);
    if (isPad(note))
        return QCoreApplication::translate("oq::GmNames", "Note %1").arg(note - kFirstPad + 1);
    return QString();
}

GmNames::ListItems GmNames::LoadInstrumentList(bool reportMissing) const {
    return loadList(instrumentFile_,
                    QCoreApplication::translate("oq::GmNames", "MIDI Instrument info not found..."),
                    reportMissing);
}

GmNames::ListItems GmNames::LoadDrumList(bool reportMissing) const {
    return loadList(drumFile_,
                    QCoreApplication::translate("oq::GmNames", "MIDI Drum info not found..."),
                    reportMissing);
}

GmNames::ListItems GmNames::loadList(const QString& file, const QString& missingText,
                                     bool reportMissing) const {
    ListItems result;
    const QStringList lines = readListFileLines(file, &result.fileFound);
    if (!result.fileFound) {
        if (reportMissing) {
            prompts_->message(MessagePrompt{
                QCoreApplication::translate("oq::GmNames", "Please reinstall Orvelle Quindara"),
                missingText, PromptIcon::Information});
        }
        // One numbered item per slot, so a picker still offers every number when the file is
        // missing.
        for (int k = 0; k < kSlotCount; ++k) result.items << QStringLiteral(" %1").arg(k);
        return result;
    }
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // Item k names number k, so a picker's row index is the number it selects.
        result.items << QStringLiteral("  %1   ").arg(k) + lines[k];
    }
    return result;
}

}  // namespace oq
