#pragma once

#include "components/audio/capture/wave_recorder.h"
#include "recorder/recorder.h"
#include "recorder/recorder_subsystem.h"
#include "recorder/take_editor.h"
#include "support/capture_signals.h"
#include "support/program_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

// The program over the offline sound device, which the test records into.
struct RecorderTest : ProgramTest {
    OfflineAudioDevice* input = new OfflineAudioDevice({44100, 256, 2});

    void SetUp() override {
        audio = std::make_unique<AudioEngine>(std::make_unique<OfflineAudioDevice>(),
                                              std::unique_ptr<AudioInputDevice>(input));
        storeDevices(0, 0);
        build();
        program->start();
        prompts->shownMessages.clear();
    }
    Recorder& recorder() { return program->recorder().recorder(); }
    QPushButton* button(const QString& nameOrTip) {
        for (QPushButton* b : program->window().findChildren<QPushButton*>())
            if (b->objectName() == nameOrTip || b->toolTip() == nameOrTip) return b;
        ADD_FAILURE() << "no button " << nameOrTip;
        return nullptr;
    }
    QString timeShown() { return program->window().findChild<QLabel*>("lblTimeDisplay")->text(); }
    bool editModeShown() {
        return program->window().findChild<QWidget*>("frameEditMode")->isVisible();
    }
    bool editMenuShown() {
        return program->window().findChild<QMenu*>("mnuEditAudio")->menuAction()->isVisible();
    }
    QAction* item(const char* name) { return program->window().findChild<QAction*>(name); }
    // Until the take is loaded into the editor.
    void waitForTake() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder().editor().loading(); }, 3000));
    }
    // Records `frames` frames of a 441 Hz sine at `amplitude` into the selected take, running
    // `meanwhile` as it starts.
    QString recordTake(long frames, float amplitude, const std::function<void()>& meanwhile = {}) {
        button("Record")->click();
        if (meanwhile) meanwhile();
        feed(*input, sineWave(441, 44100, frames, {amplitude, amplitude}));
        // The writer has it all once the time display says so.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return recorder().waveIn()->recordedMilliseconds() >= frames * 1000 / 44100; },
            3000));
        button("Stop")->click();
        waitForTake();
        return recorder().CurrentTakeFile();
    }
};
