#pragma once

#include "base/text_values.h"
#include "setup_files/setup_file_format.h"

#include <QString>

#include <string_view>

// A slot's field as a setup file holds it, found by the field's name: tests compare it with the
// texts the program has always stored, and give a field a text no control would write (a file's
// "abc" or "7") through the setup-file reader itself.
inline QString FieldText(const oq::NoteSlot& slot, std::string_view field) {
    for (const oq::SetupFileBlock& block : oq::kSetupFileBlocks)
        if (field == block.fieldName) return block.write(slot);
    ADD_FAILURE() << "no field " << field;
    return QString();
}

inline void SetFieldText(oq::NoteSlot& slot, std::string_view field, const QString& text) {
    for (const oq::SetupFileBlock& block : oq::kSetupFileBlocks)
        if (field == block.fieldName) return block.read(slot, text);
    ADD_FAILURE() << "no field " << field;
}
