// The name-list reader: any bytes give their lines without the line ends, and the names and the
// pickers' items are those lines in order.
#include "base/ansi_text.h"
#include "components/prompts/scripted_prompts.h"
#include "engine/gm_names.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oq;
    const QString path = WriteFuzzFile(QStringLiteral("names.txt"), data, size);
    bool found = false;
    const QStringList lines = readListFileLines(path, &found);
    OQ_PROMISE(found);
    // A line is kept as read, a lone carriage return included; only the line ends go, and a
    // final one starts no further line.
    const QString text = decodeAnsiText(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    OQ_PROMISE(lines.size() ==
               text.count(u'\n') + (text.isEmpty() || text.endsWith(u'\n') ? 0 : 1));
    for (const QString& line : lines) OQ_PROMISE(!line.contains(u'\n'));
    ScriptedPrompts prompts;
    const GmNames names(path, path, prompts);
    for (int number : {0, 1, 127, int(lines.size())}) {
        const QString expected = number < lines.size() ? lines[number] : QString();
        OQ_PROMISE(names.GetInstrumentName(number) == expected);
        OQ_PROMISE(names.GetDrumName(number) == expected);
    }
    const GmNames::ListItems items = names.LoadInstrumentList(true);
    OQ_PROMISE(items.fileFound);
    OQ_PROMISE(items.items.size() == lines.size());
    OQ_PROMISE(prompts.shownMessages.isEmpty());
    for (qsizetype k = 0; k < lines.size(); ++k) OQ_PROMISE(items.items[k].endsWith(lines[k]));
    return 0;
}
