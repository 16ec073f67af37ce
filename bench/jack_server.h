#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private JACK server (dummy driver, 48 kHz, synchronous, no real-time scheduling) for the
// length of a benchmark, stopped again by its process id. Its clients find it through
// JACK_DEFAULT_SERVER, which start() sets.
class JackServer {
  public:
    JackServer(const QString& purpose, int periodFrames);
    ~JackServer();

    // The same in every run from this build (a hash of its folder): a benchmark that was killed
    // leaves its server's row in JACK's table of eight servers, and the next run takes it over.
    static QString nameFor(const QString& purpose);

    // "" when it runs; otherwise why not.
    QString start();
    qint64 processId() const { return process_.processId(); }

  private:
    QString name_;
    int periodFrames_;
    QTemporaryDir log_;
    QProcess process_;
};
