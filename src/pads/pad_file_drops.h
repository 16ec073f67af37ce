#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QMimeData;

namespace oq {

class PadsPanel;
class WaveFileSelection;

// Sound files dragged from a file manager onto the pads: a wave, AIFF, FLAC, Ogg or mp3 file
// dropped on a pad's column or on its key is given to that pad exactly as its "Select Wave File"
// gives the file chosen there. Anything else is refused while it is dragged, so a setup file
// goes on to the window, which opens it.
class PadFileDrops : public QObject {
  public:
    PadFileDrops(PadsPanel& panel, WaveFileSelection& files);

    // The one local file the drag carries, or "" when it carries anything else.
    static QString draggedFile(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WaveFileSelection& files_;
    QHash<QObject*, int> notes_;  // each pad's column and key, and the pad's note
};

}  // namespace oq
