#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace px {

// A named local store that survives restarts: one JSON object kept as
// <dir>/<name>.json. Callers read and change data() in place and call flush()
// to write it; nothing is written otherwise.
//
// A flush writes a temporary file in the same folder, syncs it, renames it
// over the store and syncs the folder, so a crash or power loss at any moment
// leaves either the old or the new contents, never a torn file. A store file
// that cannot be read or is not a JSON object is set aside under another name
// (never deleted), one line on stderr says where, and the store opens empty;
// so is anything that is not a regular file (a FIFO is never waited on).
//
// A store holds an exclusive lock on <dir>/<name>.json.lock while it lives.
// A second store on the same file (another running copy of the game) reads
// the data but keeps its changes in memory only, said once on stderr, so the
// first one's progress is never overwritten. Without a folder (an empty dir)
// the store is kept in memory only too.
class LocalStore {
public:
    LocalStore(const std::string& dir, const std::string& name);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Answers whether the file now holds data(). On failure one line on
    // stderr (a store kept in memory only said so once already); data() is
    // kept in memory either way.
    bool flush();

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved on opening; empty when none was.
    const std::string& setAsidePath() const { return asidePath_; }

    // For tests of power loss: called once the new contents are synced in the
    // temporary file, just before it replaces the store. Answering false
    // abandons the flush there, as a crash would.
    void setBeforeReplaceHook(std::function<bool()> hook) { beforeReplace_ = std::move(hook); }

private:
    bool takeLock();
    void removeStaleTemporaries() const;
    // `mayMove`: an unreadable file is set aside (only the lock's holder may).
    void load(bool mayMove);
    void setAside(const std::string& reason);
    // Keeps the store in memory only, with the one line that says why.
    void refuse(const std::string& why);

    std::string dir_;
    std::string path_;
    nlohmann::json data_ = nlohmann::json::object();
    std::string asidePath_;
    // Off without a folder, when the name is unusable, when another store
    // holds the lock, or when a bad file could not be moved away (writing
    // then would destroy it).
    bool writable_ = true;
    bool toldUnwritable_ = false;
    int lockFd_ = -1;
    std::function<bool()> beforeReplace_;
};

} // namespace px
