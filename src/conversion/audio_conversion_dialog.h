#pragma once

#include "components/worker/background_jobs.h"
#include "conversion/conversion_staging.h"

#include <QDialog>
#include <QHash>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStatusBar;

namespace oq {

class Prompts;

// Tools > Audio File Conversion: wave to mp3 or back, staged and run on the worker while the
// rest of the program keeps playing. Modeless; deletes itself when closed.
class AudioConversionDialog : public QDialog {
    Q_OBJECT
  public:
    AudioConversionDialog(Prompts& prompts, BackgroundJobs& jobs, QWidget* parent = nullptr);
    ~AudioConversionDialog() override;

    // The keywords the next conversion passes, after the fixed ones.
    QString chosenKeywords() const;

    QLabel* lblSourceFile = nullptr;
    QLabel* lblDestinationFile = nullptr;
    QRadioButton* optWaveToMp3 = nullptr;
    QRadioButton* optMp3ToWave = nullptr;
    QPushButton* cmdSource = nullptr;
    QPushButton* cmdDestination = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QSlider* sliderCompression = nullptr;
    QProgressBar* progressConversion = nullptr;
    QStatusBar* InfoStatusBar = nullptr;

  signals:
    // A conversion came to its end (success, failure or cancel) and the dialog is usable again.
    void conversionFinished();

  public slots:
    // The close box, Escape and Exit: while a conversion runs, asks whether to stop it first.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    QGroupBox* buildConversionType();
    QGroupBox* buildSourceFrame();
    QGroupBox* buildDestinationFrame();
    void buildMp3Options();
    void buildWaveOptions();
    void buildActions();
    void setDirection(int direction);
    void InitializeConvertParameters();
    void cmdSourceClick();
    void cmdDestinationClick();
    void cmdConvertClick();
    void cmdCancelClick();
    void convert(const QString& source, const QString& destination);
    void report(const QString& result, const ConversionRates& rates = {});
    void setWorking(bool working);
    QRadioButton* option(const QString& caption, const QString& hint, const QString& keyword,
                         QString* target);
    void setHint(QWidget* control, const QString& text);
    void showHint(const QString& text);
    void showStatus(const QString& text);

    Prompts& prompts_;
    BackgroundJobs& jobs_;
    Job job_;
    QHash<QObject*, QString> hints_;
    QGroupBox* frameSelectMp3Parameters_ = nullptr;
    QGroupBox* frameSelectWaveParameters_ = nullptr;
    QLabel* direction_ = nullptr;
    QList<QWidget*> lockedWhileWorking_;
    bool working_ = false;
    // What the status bar shows between hints: the conversion under way or how the last one ended.
    QString status_;

    int ConversionDirection = 1;  // 1 wave to mp3, 0 mp3 to wave
    QString WaveChannelMode;
    QString Mp3CompressionLevel;
    QString Mp3OutputMode;
};

}  // namespace oq
