/*
 * Checks the path and time text helpers and PreciseTimer: that the folder and file name parts
 * rejoin into the whole path, and that ticks come no earlier than their 20 ms grid and stop once
 * disabled.
 */
#include "base/path_and_time_text.h"
#include "components/timing/precise_timer.h"

#include <QElapsedTimer>

TEST(PathAndTimeText, PartsOfPathsAndTimes) {
    EXPECT_EQ(fileNamePart("C:\\Music\\Loop.MP3"), "Loop.MP3");
    EXPECT_EQ(QStringList({extensionPart("/music/a.b.MP3"), extensionPart("/music.d/Loop")}),
              QStringList({".MP3", ""}));
    EXPECT_EQ(folderPart("Loop.mp3"), "");
    EXPECT_EQ(fileNamePart("Loop.mp3"), "Loop.mp3");
    const QString path = "/home/zoë/Musik/Glockenspiel ♪.wav";
    EXPECT_EQ(folderPart(path), "/home/zoë/Musik/");
    // The folder part keeps its trailing slash, so the two parts join with no separator.
    EXPECT_EQ(folderPart(path) + fileNamePart(path), path);
    QStringList times;
    for (int ms : {62345, 59999, 600000, -5}) times << timeText(ms);
    EXPECT_EQ(times, QStringList({"1:02.345", "0:59.999", "10:00.000", "0:00.000"}));
}

TEST(PreciseTimerTest, TicksStayOnTheirGridAndStopWhenDisabled) {
    PreciseTimer timer;
    timer.setInterval(20);
    QList<qint64> ticks;
    QElapsedTimer clock;
    QObject::connect(&timer, &PreciseTimer::tick, [&] { ticks << clock.elapsed(); });
    // The clock starts just before the timer is enabled, so tick i is expected at or after
    // 20*(i+1) ms, and the tenth no sooner than 200 ms.
    clock.start();
    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 10; }, 5000));
    timer.setEnabled(false);
    // Never ahead of the beat.
    for (int i = 0; i < 10; ++i) EXPECT_GE(ticks[i], 20 * (i + 1)) << i;
    const qsizetype count = ticks.size();
    // Three intervals pass with the timer disabled; any tick in that time would grow the list.
    QTest::qWait(60);
    EXPECT_EQ(ticks.size(), count);
}
