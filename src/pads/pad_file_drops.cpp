/*
 * Lets a sound file be dropped on any pad or piano key from kFirstPad to kLastPad. Each of these
 * widgets accepts drops and has this object as its event filter, and notes_ maps the widget back
 * to its note. Drag enter, drag move and drop pass only when exactly one local file that
 * WaveFileSelection accepts is dragged. The drop itself reaches assignWaveFile later, through the
 * event loop.
 */
#include "pads/pad_file_drops.h"

#include "base/pads.h"
#include "components/widgets/piano_key.h"
#include "pads/pad_strip.h"
#include "pads/pads_panel.h"
#include "pads/wave_file_selection.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace oq {

PadFileDrops::PadFileDrops(PadsPanel& panel, WaveFileSelection& files)
    : QObject(&panel), files_(files) {
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        for (QWidget* target :
             {static_cast<QWidget*>(panel.pad(note)), static_cast<QWidget*>(panel.key(note))}) {
            target->setAcceptDrops(true);
            target->installEventFilter(this);
            notes_.insert(target, note);
        }
    }
}

QString PadFileDrops::draggedFile(const QMimeData* data) {
    // No URLs, several files or a non-local URL give an empty path.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool PadFileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = draggedFile(drop->mimeData());
    if (!WaveFileSelection::isPadSoundFile(path)) {
        // ignore() refuses the drag, and returning false leaves the event to the widget.
        drop->ignore();
        return false;
    }
    drop->acceptProposedAction();
    // The drag's source waits for the drop to end: the pad takes the file once it has.
    if (type == QEvent::Drop) {
        // Queued, so assignWaveFile runs after this drop event has returned to its source.
        QMetaObject::invokeMethod(
            this, [this, note = notes_.value(watched), path] { files_.assignWaveFile(note, path); },
            Qt::QueuedConnection);
    }
    return true;
}

}  // namespace oq
