/*
 * Reads a whole file through POSIX calls and parses it as JSON, turning each failure it detects
 * into an InputFileError that starts with the file's name. Reading and parsing are separate steps,
 * so a caller can check the very text it goes on to use.
 */
#include "ops/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Json.h"

namespace ops {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw InputFileError(file.string() + ": " + why);
}

// Closes the descriptor on each way out, including the throws from Fail; copying is barred because
// two owners would close it twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string ReadInputFile(const std::filesystem::path& file) {
    // Opened without waiting and then asked what it is: a FIFO opens at once, and a check of the
    // path before opening could meet another file than the one read.
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) Fail(file, std::string("cannot be read: ") + std::strerror(errno));
    struct stat status {};
    if (fstat(fd.get(), &status) != 0) Fail(file, std::string("cannot be read: ") + std::strerror(errno));
    // A folder can be opened read-only, so it gets this far and is refused here.
    if (!S_ISREG(status.st_mode)) Fail(file, "not a regular file");
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = read(fd.get(), buffer, sizeof buffer)) != 0;) {
        // A signal can interrupt a read before any data arrives; that is no error and the read is
        // repeated. Zero, the end of the file, ends the loop.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(file, std::string("cannot be read: ") + std::strerror(errno));
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

nlohmann::json ParseInputJson(const std::filesystem::path& file, const std::string& text) {
    try {
        return engine::ParseJson(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's messages start with a tag such as "[json.exception.parse_error.101] "; the
        // text after the first "] " is kept, or the whole message if there is none.
        const std::string what = error.what();
        const auto bracket = what.find("] ");
        Fail(file, "not JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
}

nlohmann::json ReadInputJson(const std::filesystem::path& file) { return ParseInputJson(file, ReadInputFile(file)); }

}  // namespace ops
