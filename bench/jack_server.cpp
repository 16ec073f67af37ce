/*
 * Runs a jackd of the benchmark's own for the life of a JackServer object. nameFor gives the
 * server a name that stays the same for every run from one build folder. start() launches jackd
 * with the dummy driver at 48000 Hz and the given period, waits until the server answers, and only
 * then points this process's JACK clients at it through JACK_DEFAULT_SERVER. The destructor ends
 * the process if it is still running.
 */
#include "jack_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

JackServer::JackServer(const QString& purpose, int periodFrames)
    : name_(nameFor(purpose)), periodFrames_(periodFrames) {}

// The suffix is the first eight hex digits of the MD5 of this executable's folder, so "start"
// always gives "oq-start-bench-" plus the same eight characters for one build.
QString JackServer::nameFor(const QString& purpose) {
    const QByteArray folder = QCoreApplication::applicationDirPath().toUtf8();
    return QStringLiteral("oq-%1-bench-%2")
        .arg(purpose, QCryptographicHash::hash(folder, QCryptographicHash::Md5).toHex().left(8));
}

// Asks jackd to end and gives it 5 s, then kills it; the last wait reaps a killed process.
JackServer::~JackServer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(2000);
}

QString JackServer::start() {
    if (QStandardPaths::findExecutable(QStringLiteral("jackd")).isEmpty())
        return QStringLiteral("jackd is not installed (Debian package jackd2)");
    // Set before any client in this process connects, so a client that finds no server reports it
    // rather than starting one.
    qputenv("JACK_NO_START_SERVER", "1");
    // Its cycle-by-cycle reports would bury the table; they are shown when it fails.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // jackd.log lives in log_, a temporary folder that is removed together with this object.
    process_.setStandardOutputFile(log_.filePath(QStringLiteral("jackd.log")));
    // Real-time where the system allows it, as a musician's server runs.
    const bool realtime =
        QProcess::execute(QStringLiteral("chrt"), {QStringLiteral("-f"), QStringLiteral("10"),
                                                   QStringLiteral("true")}) == 0;
    // --realtime only when the trial run "chrt -f 10 true" exited with 0, which shows that this
    // user may take FIFO scheduling.
    process_.start(QStringLiteral("jackd"),
                   {QStringLiteral("-n"), name_, QStringLiteral("-S"),
                    realtime ? QStringLiteral("--realtime") : QStringLiteral("--no-realtime"),
                    QStringLiteral("-d"), QStringLiteral("dummy"), QStringLiteral("-r"),
                    QStringLiteral("48000"), QStringLiteral("-p"), QString::number(periodFrames_)});
    if (!process_.waitForStarted(5000)) return QStringLiteral("jackd did not start");
    // A started process is not yet a server that answers. jack_wait -w waits up to 10 s for that,
    // and the 15 s given to it here leave room for jack_wait itself to start.
    QProcess wait;
    wait.setProcessChannelMode(QProcess::MergedChannels);
    wait.start(QStringLiteral("jack_wait"), {QStringLiteral("-s"), name_, QStringLiteral("-w"),
                                             QStringLiteral("-t"), QStringLiteral("10")});
    if (!wait.waitForFinished(15000) || wait.exitCode() != 0) {
        QFile log(log_.filePath(QStringLiteral("jackd.log")));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("the JACK server did not answer within 10 s: ") +
               QString::fromLocal8Bit(log.readAll().right(400));
    }
    // Set only after the server answers, so a client opened later in this process finds it by
    // name.
    qputenv("JACK_DEFAULT_SERVER", name_.toLocal8Bit());
    return QString();
}
