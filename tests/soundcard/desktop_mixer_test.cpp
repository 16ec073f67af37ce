/*
 * Tests showSoundcardMixer by putting shell scripts named after desktop mixers on a PATH that
 * holds only a temporary folder. Removing the scripts one at a time shows which mixer is tried
 * first and with what arguments. With no script left, the prompts show one message.
 */
#include "soundcard/desktop_mixer.h"
#include "components/prompts/scripted_prompts.h"
#include "support/setup_file_builders.h"

#include <QFile>

// Stand-ins for the desktop's mixers on a PATH of their own: each writes its name and
// arguments to a file when started.
TEST(DesktopMixerTest, StartsTheFirstMixerOnPathWithItsArgumentsElseSaysSo) {
    QTemporaryDir bin;
    const QString started = bin.filePath("started");
    for (const char* name : {"pwvucontrol", "gnome-control-center"}) {
        const QString script = bin.filePath(name);
        ASSERT_TRUE(writeFile(
            script, QString("#!/bin/sh\necho \"${0##*/} $*\" > '%1'\n").arg(started).toUtf8()));
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // PATH is restored right after the last launch, before any assertion can end the test early.
    qputenv("PATH", bin.path().toUtf8());
    ScriptedPrompts prompts;
    auto startedLine = [&] {
        QFile file(started);
        // Waits up to 5 s for the script to write. Removing the file afterwards keeps the next
        // call from seeing the old line.
        if (!QTest::qWaitFor([&] { return file.size() > 0; }, 5000)) return QByteArray();
        file.open(QIODevice::ReadOnly);
        const QByteArray line = file.readAll().trimmed();
        file.remove();
        return line;
    };
    showSoundcardMixer(prompts);
    EXPECT_EQ(startedLine(), "pwvucontrol");
    QFile::remove(bin.filePath("pwvucontrol"));
    showSoundcardMixer(prompts);
    EXPECT_EQ(startedLine(), "gnome-control-center sound");
    EXPECT_TRUE(prompts.shownMessages.isEmpty());

    QFile::remove(bin.filePath("gnome-control-center"));
    showSoundcardMixer(prompts);
    qputenv("PATH", path);
    ASSERT_EQ(prompts.shownMessages.size(), 1);
    EXPECT_EQ(prompts.shownMessages[0].text,
              "Cannot find Sound Volume Control.\nPlease consult your soundcard documentation.");
    EXPECT_EQ(prompts.shownMessages[0].title, "Orvelle Quindara");
}
