// The game's entry point. The runtime and the shell take over from here.
#include <cstdio>

int main(int, char**) {
    std::puts("pellix4: the runtime is not wired in yet");
    return 0;
}
