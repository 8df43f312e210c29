#include "engine/store/LocalStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace px {

namespace fs = std::filesystem;

namespace {

// A save store is a few kilobytes; anything far larger is not ours.
constexpr std::size_t kMaxBytes = 16u << 20;
// Deep enough for any record the game keeps, shallow enough that writing
// it back can never exhaust the stack.
constexpr int kMaxDepth = 64;

bool usableName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

std::string errnoText() { return std::strerror(errno); }

// Reads the whole file. Answers false with errno set when it cannot be read.
// Opening never waits (a FIFO in the store's place would block for ever), and
// anything but a regular file answers false with errno EINVAL.
bool readAll(const std::string& path, std::string& out, bool& tooLarge) {
    tooLarge = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > kMaxBytes) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

LocalStore::LocalStore(const std::string& dir, const std::string& name) : dir_(dir) {
    if (dir.empty()) {
        refuse("there is no data folder (no home folder is known); the store \"" + name +
               "\" is kept in memory only and progress is not saved");
        return;
    }
    if (!usableName(name)) {
        refuse("the store name \"" + name + "\" cannot name a file; it is kept in memory only");
        return;
    }
    path_ = (fs::path(dir) / (name + ".json")).string();
    if (!makeDirectories(dir)) logError("cannot create the folder " + dir + " for " + path_);
    if (!takeLock()) {
        // Another copy of the game owns the folder: read its progress, but
        // neither move its files nor write over them.
        load(false);
        return;
    }
    removeStaleTemporaries();
    load(true);
}

LocalStore::~LocalStore() {
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

void LocalStore::refuse(const std::string& why) {
    logError(why);
    writable_ = false;
    toldUnwritable_ = true;
}

bool LocalStore::takeLock() {
    const std::string lockPath = path_ + ".lock";
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (lockFd_ < 0) {
        // Saving will most likely fail too, and say so; the lock alone is no
        // reason to stop.
        logError("cannot open the lock file " + lockPath + " (" + errnoText() + "); saving without it");
        return true;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) {
        logError("cannot lock " + lockPath + " (" + errnoText() + "); saving without it");
        return true;
    }
    ::close(lockFd_);
    lockFd_ = -1;
    refuse("save store " + path_ + " is in use by another copy of the game; this copy keeps its progress in " +
           "memory only, so the other's is never overwritten");
    return false;
}

void LocalStore::removeStaleTemporaries() const {
    // Left by a flush that never reached its rename: the store itself still
    // holds the contents before that flush, so these are only litter.
    const std::string prefix = fs::path(path_).filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
    }
}

void LocalStore::load(bool mayMove) {
    std::string text;
    bool tooLarge = false;
    const auto unreadable = [&](const std::string& reason) {
        if (mayMove) setAside(reason);
    };
    if (!readAll(path_, text, tooLarge)) {
        if (errno == ENOENT) return;  // first run
        unreadable(errno == EINVAL ? "not a regular file" : errnoText());
        return;
    }
    if (tooLarge) {
        unreadable("larger than any save");
        return;
    }
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(text, limitDepth, false);
    if (tooDeep) {
        unreadable("nested too deeply");
    } else if (parsed.is_discarded()) {
        unreadable("not valid JSON");
    } else if (!parsed.is_object()) {
        unreadable("not a JSON object");
    } else {
        data_ = std::move(parsed);
    }
}

void LocalStore::setAside(const std::string& reason) {
    std::error_code ec;
    std::string aside = path_ + ".unreadable-" + timestamp();
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n)
        aside = path_ + ".unreadable-" + timestamp() + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        asidePath_ = aside;
        syncFolder(dir_);
        logError("save store " + path_ + " cannot be read (" + reason + "); kept as " + aside +
                 " and starting afresh");
    } else {
        refuse("save store " + path_ + " cannot be read (" + reason + ") nor moved aside (" + errnoText() +
               "); starting afresh without saving, so the file stays as it is");
    }
}

bool LocalStore::flush() {
    if (!writable_) {
        if (!toldUnwritable_) logError("not saving over " + path_ + ", which could not be moved aside");
        toldUnwritable_ = true;
        return false;
    }
    // Invalid UTF-8 in a text would make dump() throw; it is written replaced.
    const std::string text = data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        logError("cannot save " + path_ + ": " + errnoText());
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : errnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        logError("cannot save " + path_ + ": " + (written ? errnoText() : writeError));
        ::unlink(temp.c_str());
        return false;
    }
    if (beforeReplace_ && !beforeReplace_()) return false;  // the test's crash: the temporary stays
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        logError("cannot save " + path_ + ": " + errnoText());
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the folder's entry is on the disk.
    if (!syncFolder(dir_)) logError("saved " + path_ + " but could not sync its folder: " + errnoText());
    return true;
}

} // namespace px
