#pragma once
// Another Link peer in a process of its own (tools/link_peer.cpp), asked line by line.
#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <vector>

struct LinkPeerProcess {
    LinkPeerProcess() { process.start(QStringLiteral(OQ_LINK_PEER_PATH), {}); }
    ~LinkPeerProcess() { process.kill(), process.waitForFinished(5000); }

    // The numbers in the peer's answer; none when it gave none within 5 s.
    std::vector<double> ask(const QString& command) {
        process.write((command + '\n').toUtf8());
        while (!process.canReadLine())
            if (!process.waitForReadyRead(5000)) return {};
        std::vector<double> numbers;
        for (const QString& word : QString::fromUtf8(process.readLine()).split(' '))
            if (!word.trimmed().isEmpty()) numbers.push_back(word.toDouble());
        return numbers;
    }
    double peers() { return ask(QStringLiteral("state")).at(0); }
    double tempo() { return ask(QStringLiteral("state")).at(1); }
    // The session's beat by the peer at each steady-clock time.
    std::vector<double> beatsAt(const std::vector<std::int64_t>& timesNs) {
        QString command = QStringLiteral("beats");
        for (std::int64_t ns : timesNs) command += ' ' + QString::number(ns);
        return ask(command);
    }

    QProcess process;
};
