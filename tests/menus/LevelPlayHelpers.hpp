#pragma once
// The game's own level, entered from the hub as a player does, for the tests of its flow.
#include <string>

#include "platform/Button.hpp"
#include "platform/Content.hpp"
#include "platform/ProgressStore.hpp"
#include "platform/Simulator.hpp"
#include "platform/Stage.hpp"

struct LevelPlay {
    platform::Stage stage{platform::Content::load(platform::defaultContentFolder()), 1};
    LevelPlay() {
        stage.useTemporaryDataFolder();
        // A returning player: the arena's first-visit training is behind them.
        stage.engine.progress().setSection("training", {{"seen", true}});
        stage.step();
    }
    void click(const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    }
    void start() { click("/Canvas/PauseMenu/StartCard/Start"); }
    bool shown(const std::string& path) const { return stage.object(path).activeInHierarchy(); }
    /// Every enemy of the wave gone, as if shot.
    void clearWave() {
        platform::Object& wave = stage.object("/Wave");
        for (int i = 0; i < wave.childCount(); ++i) stage.engine.destroy(wave.child(i));
        stage.step(2);
    }
};
