#pragma once
// A folder of its own under the temporary directory for one test, removed with it, so that
// tests running at once (ctest -j, two checkouts) never share one.
#include <atomic>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

class TempFolder {
public:
    /// A new empty folder named "<prefix>-<pid>-<random>-<count>".
    explicit TempFolder(const std::string& prefix = "arcwood") {
        static std::atomic<unsigned> made{0};
        std::random_device rd;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path p =
                std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()) + "-" + std::to_string(made++));
            // create_directory reports false for a folder that is there already: someone else's.
            if (std::filesystem::create_directory(p)) {
                path_ = p;
                return;
            }
        }
        throw std::runtime_error("no free temporary folder for " + prefix);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    /// A path inside the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
