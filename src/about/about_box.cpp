/*
 * Builds the About dialog and also runs it as the start-up splash. The constructor lays out the
 * icon, title, description and credits as labels and arms a single-shot timer that accepts the
 * dialog. showSplash shows the box and waits in a local loop until paintEvent reports a first
 * paint, then notes when the minimum time starts. closeSplashWhenReady later starts the timer for
 * whatever is left of that minimum and waits until the dialog finishes. In Splash mode any key or
 * mouse press accepts the box at once.
 */
#include "about/about_box.h"

#include "about/program_icon.h"

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oq {

namespace {

// A platform that never draws the splash must not hold start-up up for longer than this.
constexpr int kLongestWaitForFirstPaint = 1000;

// Marked with QT_TRANSLATE_NOOP under the dialog's context so that tr(line) in the constructor
// finds each translation; each entry becomes one label, numbered lblDescription0 upward.
const char* const kDescription[] = {
    QT_TRANSLATE_NOOP("oq::AboutBox", "Virtual recording studio, sound mixer and simple editor."),
    QT_TRANSLATE_NOOP("oq::AboutBox", "Designed for simplicity and ease of use."),
    QT_TRANSLATE_NOOP(
        "oq::AboutBox",
        "Up to 16 sounds (*.wav or *.mp3) can be loaded and played with various loop options."),
    QT_TRANSLATE_NOOP(
        "oq::AboutBox",
        "Basic MIDI functionality (In/Out) supports sounds and percussion of most soundcards"),
    QT_TRANSLATE_NOOP(
        "oq::AboutBox",
        "Live recoding supports most common sample resolutions, stereo and mono mode."),
};

// A sunken horizontal rule between the groups of labels, parented to the dialog so it goes with
// it.
QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Plain text, so a translated string holding markup is shown as written and not rendered as rich
// text.
QLabel* label(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Both modes build the same widgets; mode_ changes only how keys and clicks are handled.
AboutBox::AboutBox(Mode mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Orvelle Quindara..."));
    setWindowIcon(programIcon());
    setModal(true);

    auto* picture = label(QString(), QStringLiteral("picIcon"), this);
    // The picture follows the font: four text lines tall, so a 16-pixel line height gives a
    // 64-pixel icon, drawn at the screen's pixel ratio.
    const int side = 4 * fontMetrics().height();
    picture->setPixmap(programIcon().pixmap(QSize(side, side), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = label(tr("Orvelle Quindara"), QStringLiteral("lblTitle"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(label(tr("Version 2.01. Rev.3."), QStringLiteral("lblVersion"), this));
    text->addWidget(separator(this));
    int index = 0;
    for (const char* line : kDescription) {
        text->addWidget(label(tr(line), QStringLiteral("lblDescription%1").arg(index++), this));
    }
    text->addWidget(separator(this));
    const QString credits[] = {
        tr("Made by the Orvelle Quindara developers."),
        tr("Built with Qt %1.").arg(QString::fromLatin1(qVersion())),
        tr("Questions and reports: the project's issue tracker."),
    };
    index = 0;
    for (const QString& line : credits) {
        text->addWidget(label(line, QStringLiteral("lblCredit%1").arg(index++), this));
    }
    text->addWidget(separator(this));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    text->addWidget(ok, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(text);
    // The dialog takes exactly its layout's size, so it cannot be resized and grows to fit longer
    // translations.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    timerAbout_ = new QTimer(this);
    timerAbout_->setObjectName(QStringLiteral("timerAbout"));
    // It fires once per closeSplashWhenReady, and its accept is what ends the wait there.
    timerAbout_->setSingleShot(true);
    timerAbout_->setTimerType(Qt::PreciseTimer);  // a coarse one may add 5 % to the wait
    connect(timerAbout_, &QTimer::timeout, this, &QDialog::accept);
}

void AboutBox::showSplash(const QElapsedTimer* since) {
    show();
    if (!painted_) {  // some platforms draw a window as it is shown
        QEventLoop untilPainted;
        // Any of three events quits the loop: the first paint, the box being closed by a key or
        // click, or the one-second cap.
        connect(this, &AboutBox::painted, &untilPainted, &QEventLoop::quit);
        connect(this, &QDialog::finished, &untilPainted, &QEventLoop::quit);
        QTimer::singleShot(kLongestWaitForFirstPaint, &untilPainted, &QEventLoop::quit);
        untilPainted.exec();
    }
    // With no start time, or one never started, the minimum counts from now.
    if (since && since->isValid()) {
        shownFor_ = *since;
    } else {
        shownFor_.start();
    }
}

void AboutBox::closeSplashWhenReady(int minimumMilliseconds) {
    if (!isVisible()) return;  // a key or a click while it was being drawn
    QEventLoop untilClosed;
    connect(this, &QDialog::finished, &untilClosed, &QEventLoop::quit);
    // Keys and clicks that came while the program was busy are handled in this loop first.
    timerAbout_->start(
        static_cast<int>(std::max<qint64>(0, minimumMilliseconds - shownFor_.elapsed())));
    // Returns only once finished is emitted, by the timer or by a key or click. The wait is
    // clamped at zero: a 600 ms minimum with 250 ms gone gives 350 ms, and with 900 ms gone the
    // timer fires at once.
    untilClosed.exec();
}

// QIcon takes over each new engine, and every requested size is painted fresh rather than scaled.
QIcon AboutBox::programIcon() {
    return QIcon(new ProgramIconEngine);
}

// painted_ is set before the signal, so a later showSplash skips its wait and one already waiting
// quits its loop.
void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    painted_ = true;
    emit painted();
}

// On the splash every key closes the box. In About mode the dialog's own handling keeps Escape and
// the default OK button working.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (mode_ == Mode::Splash) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The same rule for any mouse press anywhere on the splash.
void AboutBox::mousePressEvent(QMouseEvent* event) {
    if (mode_ == Mode::Splash) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

}  // namespace oq
