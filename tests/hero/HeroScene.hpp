#pragma once
// A small vitals scene: the record, the two bars, the five counters and the death screen with
// its revive and return buttons, wired as a level's canvas would be.
#include <string>

#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace hero_testing {

/// The scene text with the given heroStats fields (JSON members without braces).
inline std::string vitalsScene(const std::string& stats = R"("health": 100, "mana": 50, "jem": 20)") {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {)" +
           stats + R"(}}},
      {"name": "Canvas", "children": [
        {"name": "HealthBar", "components": {"Image": {}, "health": {"hs": "/Stats", "DeathSeane": "/Canvas/DeathScreen"}}},
        {"name": "ManaBar", "components": {"Image": {}, "mana": {"hs": "/Stats"}}},
        {"name": "Money", "components": {"TextLabel": {}, "money": {"hs": "/Stats"}}},
        {"name": "Jems", "components": {"TextLabel": {}, "jems": {"hs": "/Stats"}}},
        {"name": "HPpotion", "components": {"TextLabel": {}, "HPpotion": {"hs": "/Stats"}}},
        {"name": "MPpotion", "components": {"TextLabel": {}, "MPpotion": {"hs": "/Stats"}}},
        {"name": "PFpotion", "components": {"TextLabel": {}, "PFpotion": {"hs": "/Stats"}}},
        {"name": "DeathScreen", "children": [
          {"name": "Revive", "components": {"Button": {"onClick": [
            {"object": "/Canvas/HealthBar", "behaviour": "health", "operation": "reLive"},
            {"object": "/Canvas/ManaBar", "behaviour": "mana", "operation": "reLive"}]}}},
          {"name": "Return", "components": {"Button": {"onClick": [
            {"object": "/Canvas/HealthBar", "behaviour": "health", "operation": "theEnd"}]}}}
        ]}
      ]}
    ]})";
}

/// A hub stand-in for build index 0.
inline const std::string hubScene = R"({"objects": [{"name": "Hub"}]})";

/// A stage whose scene 0 is the hub stand-in and whose scene 1, the vitals scene, is running
/// (not yet begun), with a private data folder for the record's save file.
struct VitalsStage {
    explicit VitalsStage(const std::string& stats = R"("health": 100, "mana": 50, "jem": 20)")
        : stage(hubScene, "{}", {vitalsScene(stats)}) {
        stage.useTemporaryDataFolder();
        stage.engine.loadSceneNow(1);
    }
    platform::Stage stage;
};

/// Frames of one fixed step each.
constexpr double frame = 0.02;

}  // namespace hero_testing
