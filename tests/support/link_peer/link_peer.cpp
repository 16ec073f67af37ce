// Another program in the Link session, for the tests and the benchmarks: an ableton::Link of
// its own in a process of its own, driven line by line on standard input:
//   peers              prints the number of peers it sees
//   tempo              prints the session's tempo
//   set-tempo BPM      changes the session's tempo, prints "ok"
//   beats NS...        prints the session's beat (a bar of 4) at each steady-clock time
#include <ableton/Link.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Steady-clock nanoseconds less Link's clock (CLOCK_MONOTONIC_RAW) in nanoseconds.
long long SteadyMinusLinkNs(const ableton::Link& link) {
    const auto steady = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const long long before = steady();
    const long long linkNs = link.clock().micros().count() * 1000;
    return (before + steady()) / 2 - linkNs;
}

}  // namespace

int main() {
    ableton::Link link(100.0);
    link.enable(true);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "peers") {
            std::printf("%zu\n", link.numPeers());
        } else if (command == "tempo") {
            std::printf("%.3f\n", link.captureAppSessionState().tempo());
        } else if (command == "set-tempo") {
            double tempo = 0;
            words >> tempo;
            auto state = link.captureAppSessionState();
            state.setTempo(tempo, link.clock().micros());
            link.commitAppSessionState(state);
            std::printf("ok\n");
        } else if (command == "beats") {
            const long long offset = SteadyMinusLinkNs(link);
            const auto state = link.captureAppSessionState();
            long long ns = 0;
            std::string out;
            while (words >> ns) {
                const std::chrono::microseconds at((ns - offset) / 1000);
                out += std::to_string(state.beatAtTime(at, 4.0)) + ' ';
            }
            std::printf("%s\n", out.c_str());
        } else {
            std::printf("?\n");
        }
        std::fflush(stdout);
    }
    link.enable(false);
}
