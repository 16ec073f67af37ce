// Outside components failing under the real window: each says so, loses nothing already saved
// and leaves the program running.
#include "app/program_fixture.h"
#include "components/widgets/lever_switch.h"
#include "support/file_size_limit.h"

#include <QDir>

namespace {

struct FaultTest : ProgramTest {
    QTemporaryDir folder;
    void SetUp() override {
        StoreDevices(0, 0);
        Build();
        program->Start();
    }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A disk that fills up during a save: a message, the old file whole, no half-written file left.
TEST_F(FaultTest, AFullDiskDuringASaveKeepsTheOldFileAndSaysSo) {
    const QString path = folder.filePath("kit.set");
    MainWindow& window = program->window();
    prompts->chooseFileNext(path);
    window.mnuSaveAs->trigger();
    const QByteArray saved = Contents(path);
    ASSERT_FALSE(saved.isEmpty());
    program->padsPanel().pad(60)->switchLoopOption->setPosition(3);
    for (int slot = 0; slot < kSlotCount; ++slot)
        program->context().NoteSlots[slot].Description = QString(40, u'x');
    const qsizetype messages = prompts->shownMessages.size();
    {
        FileSizeLimit full(saved.size() + 100);
        window.mnuSave->trigger();
    }
    ASSERT_EQ(prompts->shownMessages.size(), messages + 1);
    EXPECT_TRUE(prompts->shownMessages.last().text.contains(path));
    EXPECT_EQ(Contents(path), saved);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kit.set"});
    EXPECT_TRUE(program->context().FileChanged) << "the changes are still unsaved";
    window.mnuSave->trigger();
    EXPECT_NE(Contents(path), saved) << "with room again the save goes through";
    EXPECT_FALSE(program->context().FileChanged);
}

}  // namespace
