// Another program in the Link session, in a process of its own, driven line by line on standard
// input: "state" prints the peers it sees and the tempo, "set-tempo BPM" changes the tempo, and
// "beats NS..." prints the session's beat (a bar of 4) at each steady-clock time.
#include <ableton/Link.hpp>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>

int main() {
    ableton::Link link(100.0);
    link.enable(true);
    std::cout.precision(15);
    const auto steadyNs = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    std::string line, command;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        words >> command;
        auto state = link.captureAppSessionState();
        if (command == "state") {
            std::cout << link.numPeers() << ' ' << state.tempo();
        } else if (command == "set-tempo") {
            double tempo = 0;
            words >> tempo;
            state.setTempo(tempo, link.clock().micros());
            link.commitAppSessionState(state);
        } else if (command == "beats") {
            // Link's clock is CLOCK_MONOTONIC_RAW, which runs apart from the steady clock.
            const long long offsetNs = steadyNs() - link.clock().micros().count() * 1000;
            for (long long ns = 0; words >> ns;)
                std::cout << state.beatAtTime(std::chrono::microseconds((ns - offsetNs) / 1000), 4)
                          << ' ';
        }
        std::cout << std::endl;
    }
}
