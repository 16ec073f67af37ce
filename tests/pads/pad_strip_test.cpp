/*
 * Shows a pad strip for note 60 and checks its wave-file label. The label stays empty while the
 * strip is in MIDI mode. Once the strip shows the wave function, the label shows the file name
 * elided with an ellipsis to fit its width, with the full path as tooltip. A later short name is
 * shown whole.
 */
#include "pads/pad_strip.h"

#include <QLabel>

TEST(PadStripTest, AWavePadShowsItsFileNameElidedWithTheFullPathInTheToolTip) {
    PadStrip strip(60, QStringLiteral("Note 4 C4"));
    strip.show();
    const QString path =
        QStringLiteral("/home/player/sounds/") + QString(60, u'x') + QStringLiteral(" loop.wav");
    strip.showWaveFile(path);
    const auto* label = strip.findChild<QLabel*>(QStringLiteral("lblWaveFile60"));
    EXPECT_EQ(label->text(), "");  // a MIDI pad has no file to show

    strip.showFunction(true);
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith("xx") && shown.contains(u'\u2026') && shown.endsWith(" loop.wav"))
        << shown;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_EQ(label->toolTip(), path);
    strip.showWaveFile(QStringLiteral("/sounds/kick.wav"));
    EXPECT_EQ(label->text(), "kick.wav");
}
