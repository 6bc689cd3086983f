// The game's pictures as its program gives them to the front end (the tests' program does the
// same): every sprite name of the content (scenes, templates, items) has a picture, so none falls
// back to the plain square.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/frontend/Sprites.hpp"
#include "platform/run/Simulator.hpp"

namespace {

using Json = nlohmann::json;

bool namesSprites(const std::string& key) {
    return key == "sprite" || key == "art" || (key.size() > 7 && key.ends_with("Sprites"));
}

/// The sprite names under `j`; "~/..." values point at another object and are left out.
void collect(const Json& j, std::set<std::string>& names, bool sprite = false) {
    if (j.is_string() && sprite && !j.get<std::string>().starts_with("~")) names.insert(j.get<std::string>());
    if (j.is_array())
        for (const Json& e : j) collect(e, names, sprite);
    if (j.is_object())
        for (const auto& [key, value] : j.items()) collect(value, names, namesSprites(key));
}

}  // namespace

TEST(GameFrontEnd, EverySpriteTheContentNamesHasAPictureOfTheGame) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::defaultContentFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        collect(Json::parse(in, nullptr, true, /*ignore_comments=*/true), names);
    }
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names)
        EXPECT_TRUE(platform::frontend::isDrawnSprite(name)) << name << " has no picture";
}
