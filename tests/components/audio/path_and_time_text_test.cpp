/*
 * Checks the path and time text helpers: the file name, extension and folder parts of Windows,
 * Unix and non-ASCII paths, and timeText as minutes, seconds and milliseconds.
 */
#include "base/path_and_time_text.h"

TEST(PathAndTimeText, PartsOfPathsAndTimes) {
    EXPECT_EQ(fileNamePart("C:\\Music\\Loop.MP3"), "Loop.MP3");
    EXPECT_EQ(QStringList({extensionPart("/music/a.b.MP3"), extensionPart("/music.d/Loop")}),
              QStringList({".MP3", ""}));
    EXPECT_EQ(folderPart("Loop.mp3"), "");
    const QString path = "/home/zoë/Musik/Glockenspiel ♪.wav";
    EXPECT_EQ(folderPart(path), "/home/zoë/Musik/");
    EXPECT_EQ(fileNamePart(path), "Glockenspiel ♪.wav");
    QStringList times;
    // The -5 ms case expects 0:00.000, so a negative time is held at zero; 62345 ms reads
    // 1:02.345.
    for (int ms : {62345, 59999, 600000, -5}) times << timeText(ms);
    EXPECT_EQ(times, QStringList({"1:02.345", "0:59.999", "10:00.000", "0:00.000"}));
}
