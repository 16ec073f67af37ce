#pragma once

#include "components/soundcard_mixer/soundcard_mixer.h"

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/thread-mainloop.h>

#include <deque>
#include <map>

namespace oq {

// The sound server's sinks as playback lines and its sources as recording lines (the monitors of
// sinks last, named "Monitor of ..." by the server), over libpulse's asynchronous API on a
// threaded main loop of its own. The user-interface thread never waits for the server: the
// listing and every change the server announces come back as queued calls, writes are sent
// without waiting for their answer, and while a line has writes under way the server's older
// news of it is set aside (a dragged slider does not jump back), to be asked for again once the
// last write is answered.
class PulseSoundcardMixer : public SoundcardMixer {
    Q_OBJECT
  public:
    explicit PulseSoundcardMixer(QObject* parent = nullptr);
    ~PulseSoundcardMixer() override;

    // Starts connecting and returns at once; the lines follow with linesChanged(). False when no
    // server answers at all (none is ever started).
    bool open();
    QString problem() const override { return problem_; }

    // The server's 0..65536 (100 %) and the mixer's 0..65535, each way back to where it started.
    static quint32 toServerVolume(int volume);
    static int fromServerVolume(quint32 volume);

  protected:
    void writeLine(SoundcardLineKind kind, const SoundcardLine& line, LineSetting setting) override;

  private:
    struct ServerLine {
        SoundcardLineKind kind = SoundcardLineKind::Playback;
        quint32 index = 0;
        bool monitor = false;
        pa_channel_map map{};
        SoundcardLine line;
    };
    struct Known {
        ServerLine server;
        int writesUnderway = 0;
    };

    // On the main loop's thread, with its lock held.
    static void contextChanged(pa_context* context, void* self);
    static void serverEvent(pa_context* context, pa_subscription_event_type_t event, quint32 index,
                            void* self);
    static void written(pa_context* context, int success, void* self);
    template <typename Info>
    static void gotListEntry(pa_context* context, const Info* info, int last, void* self);
    template <typename Info>
    static void gotLine(pa_context* context, const Info* info, int last, void* self);
    template <typename Info>
    static ServerLine fromInfo(const Info& info);
    void askForLine(SoundcardLineKind kind, quint32 index);
    void post(std::function<void()> call);

    // On the user-interface thread.
    void listed(SoundcardLineKind kind, const std::vector<ServerLine>& lines);
    void arrived(const ServerLine& line);
    void removed(quint32 id);
    void writeAnswered(quint32 id);
    void publish(SoundcardLineKind kind);
    void lost(const QString& reason);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    QString problem_;
    std::map<quint32, Known> known_;
    // Under the loop's lock: a listing being collected, and the lines of the writes not yet
    // answered, in the order the server answers them.
    std::vector<ServerLine> listing_[2];
    std::deque<quint32> writesSent_;
};

}  // namespace oq
