/*
 * Spawns programs with a rebuilt environment and their output thrown away, waits for them, and
 * reads exit code, wall time and peak memory. timeToFirstFrame builds on run: a reader thread
 * waits on a FIFO while run waits for the child, and the moment the FIFO opens is set against the
 * spawn time that run hands to its callback. The child's XDG folders and the FIFO lie under one
 * scratch path, named after this process.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

const fs::path& scratch() {
    // The process id keeps two benchmark processes running at once out of each other's folder.
    // Only the path is worked out here; whoever writes there must create the folder.
    static const fs::path dir = fs::temp_directory_path() / ("pellix4-bench-process-" + std::to_string(getpid()));
    return dir;
}

namespace {

// The "=" is part of the match, so a change to SDL_VIDEO would not drop SDL_VIDEODRIVER.
bool setHere(const std::string& entry, const EnvironmentChanges& changes) {
    for (const auto& [name, value] : changes)
        if (entry.rfind(name + "=", 0) == 0) return true;
    return false;
}

// The environment of this process with the XDG folders moved into the
// scratch folder, and the changes made.
std::vector<std::string> childEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited entries are dropped rather than followed by a second one of the same name,
        // since which of two a program reads is not certain. PELLIX_ settings of the calling shell
        // go too, but a change may still set one, as changes are appended last.
        if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
            entry.rfind("XDG_CACHE_HOME=", 0) == 0 || entry.rfind("PELLIX_", 0) == 0 || setHere(entry, changes))
            continue;
        env.push_back(entry);
    }
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.push_back(std::string(name) + "=" + (scratch() / name).string());
    for (const auto& [name, value] : changes) env.push_back(name + "=" + value);
    return env;
}

} // namespace

Outcome run(const std::vector<std::string>& args, const EnvironmentChanges& changes,
            const std::function<void(Clock::time_point)>& started) {
    Outcome out;
    std::vector<char*> argv;
    // These pointers look into the strings of args, and envp's into env, so both lists must stay
    // alive and unchanged until the spawn returns.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = childEnvironment(changes);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the game says goes nowhere: the report is ours.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Read before the spawn, so the cost of creating the process counts in every time derived from
    // it.
    const auto t0 = Clock::now();
    pid_t pid = 0;
    // A bare name (taskset) is looked up on the PATH.
    const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) return out;
    out.started = true;
    // Runs on the calling thread before the wait, so a slow callback would lengthen out.seconds.
    if (started) started(t0);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child, where getrusage for children would give the largest
    // peak of all those waited for so far. A wait broken by a signal is begun again.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    out.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    // A death by signal becomes a nonzero code as in a shell: signal 9 gives 137.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.peakKiB = usage.ru_maxrss;
    return out;
}

FirstFrame timeToFirstFrame(const std::string& exe, std::vector<std::string> args, const EnvironmentChanges& env,
                            std::string& error) {
    FirstFrame result;
    const fs::path fifo = scratch() / "first-frame.png";
    std::error_code ec;
    fs::create_directories(scratch(), ec);
    fs::remove(fifo, ec);
    if (mkfifo(fifo.c_str(), 0600) != 0) {
        error = "cannot make " + fifo.string() + ": " + std::strerror(errno);
        return result;
    }
    // The reader waits for the game to open the FIFO: that is the end of
    // its first frame. It then drains the picture so the game can end.
    std::atomic<bool> opened{false};
    // A plain variable is enough: the reader writes it, and it is read only after the join.
    Clock::time_point openedAt;
    std::thread reader([&] {
        // Opening a FIFO to read blocks until a writer opens it, so the return of this call is the
        // moment sought. The clock is read before the draining, which is therefore not counted.
        const int fd = open(fifo.c_str(), O_RDONLY);
        openedAt = Clock::now();
        if (fd < 0) return;
        char buffer[65536];
        ssize_t got = 0, total = 0;
        while ((got = read(fd, buffer, sizeof buffer)) > 0) total += got;
        close(fd);
        // Bytes must have arrived: the open further down that lets the reader go sends none, so
        // total stays 0 and the run counts as failed.
        opened = total > 0;
    });
    Clock::time_point spawnedAt;
    // With an empty exe the program already stands first in args, as when taskset has to come
    // before it.
    if (exe.empty() == false) args.insert(args.begin(), exe);
    args.insert(args.end(), {"--frames", "1", "--png", fifo.string()});
    result.outcome = run(args, env, [&](Clock::time_point t0) { spawnedAt = t0; });
    // A game that ended without writing leaves the reader waiting: let it go.
    const int unblock = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (unblock >= 0) close(unblock);
    reader.join();
    fs::remove(fifo, ec);
    if (!result.outcome.started || result.outcome.exitCode != 0 || !opened) {
        error = "pellix4 did not draw its first frame (exit code " + std::to_string(result.outcome.exitCode) + ")";
        return result;
    }
    result.seconds = std::chrono::duration<double>(openedAt - spawnedAt).count();
    return result;
}

std::vector<std::string> walkthroughsOf(int level) {
    std::vector<std::string> files;
    // Stops at the first gap: with level03.txt, level03-cp1.txt and level03-cp3.txt, two files are
    // returned. Without the start's file the list is empty, whatever checkpoint files exist.
    for (int cp = 0; cp < 100; ++cp) {
        char name[64];
        if (cp == 0) std::snprintf(name, sizeof name, "level%02d.txt", level);
        else std::snprintf(name, sizeof name, "level%02d-cp%d.txt", level, cp);
        const std::string file = std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/" + name;
        if (!fs::exists(file)) break;
        files.push_back(file);
    }
    return files;
}

} // namespace bench
