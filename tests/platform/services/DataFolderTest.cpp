// The persistent data folder is chosen in a fixed order: the flag, then ARCWOOD_DATA_DIR, then the
// folder the host prefers, then the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.hpp"
#include "platform/services/DataFolder.hpp"
#include "platform/services/Host.hpp"

namespace {

namespace fs = std::filesystem;

// A host that offers a fixed folder and counts how often it is asked, which lets the tests tell a
// folder that was chosen from one that was merely looked up.
class FakeHost : public platform::Host {
public:
    explicit FakeHost(std::string folder) : folder_(std::move(folder)) {}
    std::string preferredDataFolder() const override {
        ++asked;
        return folder_;
    }
    // Mutable because the question is a const method, yet it has to be counted.
    mutable int asked = 0;

private:
    std::string folder_;
};

/// Sets or clears ARCWOOD_DATA_DIR for one case and puts the old value back.
class DataDirVariable {
public:
    explicit DataDirVariable(const std::optional<std::string>& value) {
        // The old value is copied at once, since the pointer from getenv may no longer be valid
        // after the variable is changed.
        if (const char* old = std::getenv("ARCWOOD_DATA_DIR")) old_ = old;
        // An empty string sets the variable to empty text and no value removes it; the two are
        // separate cases below.
        if (value)
            ::setenv("ARCWOOD_DATA_DIR", value->c_str(), 1);
        else
            ::unsetenv("ARCWOOD_DATA_DIR");
    }
    ~DataDirVariable() {
        if (old_)
            ::setenv("ARCWOOD_DATA_DIR", old_->c_str(), 1);
        else
            ::unsetenv("ARCWOOD_DATA_DIR");
    }
    // A copy would put the old value back a second time, possibly over a later change.
    DataDirVariable(const DataDirVariable&) = delete;
    DataDirVariable& operator=(const DataDirVariable&) = delete;

private:
    // Holds no value if the variable was not set, so that the destructor removes it instead of
    // leaving it empty.
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, TheFlagThenTheVariableThenTheHostsFolder) {
    const TempFolder base{"arcwood-datafolder"};
    const std::string flag = (base / "flag").string();
    const std::string variable = (base / "variable").string();
    const std::string preferred = (base / "preferred").string();
    struct Case {
        const char* name;
        std::string flag;
        std::optional<std::string> variable;
        std::string preferred;
        std::string chosen;
        bool hostAsked;
    };
    // The first source that is not empty wins, and the host must not even be asked when the flag
    // or the variable decides. All trailing separators are dropped, so a flag ending in two of
    // them gives the bare path.
    const Case cases[] = {
        {"the flag wins", flag, variable, preferred, flag, false},
        {"the flag alone", flag, std::nullopt, preferred, flag, false},
        {"the variable without a flag", "", variable, preferred, variable, false},
        {"an empty variable counts as none", "", std::string(), preferred, preferred, true},
        {"the host's folder last", "", std::nullopt, preferred + "/", preferred, true},
        {"the working folder when the host has none", "", std::nullopt, "", ".", true},
        {"trailing separators go", flag + "//", std::nullopt, preferred, flag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives until the end of this pass, so the next row starts from the original environment.
        const DataDirVariable env(c.variable);
        const FakeHost host(c.preferred);
        EXPECT_EQ(platform::resolveDataFolder(c.flag, host), c.chosen);
        EXPECT_EQ(host.asked > 0, c.hostAsked);
        // The test never creates these folders, so resolving has to do it; only the working folder
        // is there beforehand.
        EXPECT_TRUE(fs::is_directory(c.chosen));
    }
}

TEST(DataFolder, TheInstalledHostIsTheOneAsked) {
    const TempFolder base{"arcwood-datafolder-host"};
    const fs::path folder = base / "data";
    // With no flag and the variable removed, nothing comes before the host, so the installed one
    // has to answer.
    const DataDirVariable env(std::nullopt);
    const FakeHost fake(folder.string());
    // Installing returns the host that was there before, which is kept to be put back. The fake is
    // a local object, so it must be taken out again before the test ends.
    const platform::Host* before = platform::installHost(&fake);
    EXPECT_EQ(platform::resolveDataFolder(""), folder.string());
    EXPECT_EQ(fake.asked, 1);
    EXPECT_EQ(platform::installHost(before), &fake);
    // The tests install no host of their own, so the one left offers no folder.
    if (!before) {
        // With nothing installed, host() still returns a usable object, one whose folder is empty.
        EXPECT_TRUE(platform::host().preferredDataFolder().empty());
    }
}
