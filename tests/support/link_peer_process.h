#pragma once
// Another Link peer in a process of its own (support/link_peer), asked line by line.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class LinkPeerProcess {
  public:
    LinkPeerProcess() {
        process_.start(QStringLiteral(OQ_LINK_PEER_PATH), {});
        process_.waitForStarted(5000);
    }
    ~LinkPeerProcess() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    bool running() const { return process_.state() == QProcess::Running; }

    // The peer's answer to one command; "" when it gave none within 5 s.
    QString Ask(const QString& command) {
        process_.write((command + '\n').toUtf8());
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(5000)) return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    int Peers() { return Ask(QStringLiteral("peers")).toInt(); }
    double Tempo() { return Ask(QStringLiteral("tempo")).toDouble(); }
    // The session's beat by the peer at each steady-clock time.
    std::vector<double> BeatsAt(const std::vector<std::int64_t>& timesNs) {
        QString command = QStringLiteral("beats");
        for (std::int64_t ns : timesNs) command += ' ' + QString::number(ns);
        std::vector<double> beats;
        for (const QString& beat : Ask(command).split(' ', Qt::SkipEmptyParts))
            beats.push_back(beat.toDouble());
        return beats;
    }

  private:
    QProcess process_;
};
