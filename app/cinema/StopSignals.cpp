#include "app/cinema/StopSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteSignal(int number) {
    // A second signal while the first is being handled ends the run at once, as usual.
    if (g_signal != 0) {
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    g_signal = number;
}

} // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() {
    return g_signal;
}

void StopOnSignal::BeginFrame() {
    if (g_signal != 0) engine::Engine::Current().RequestQuit();
}

} // namespace app
