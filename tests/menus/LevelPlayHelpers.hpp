#pragma once
// The game's own scenes (the hub, the level) played through their buttons, as a player does, for
// the tests of their flow.
#include <string>

#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/run/Stage.hpp"

/// One of the game's scenes by build index, on a temporary data folder, its first frame run.
struct ScenePlay {
    platform::Stage stage;
    explicit ScenePlay(int scene) : stage{platform::Content::load(platform::defaultContentFolder()), scene} {
        stage.useTemporaryDataFolder();
        // A returning player: the arena's first-visit training is behind them.
        stage.engine.progress().setSection("training", {{"seen", true}});
        stage.step();
    }
    void click(const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    }
    bool shown(const std::string& path) const { return stage.object(path).activeInHierarchy(); }
    float timeScale() const { return stage.engine.time.timeScale; }
    /// The level's start card pressed: the fight begins.
    void start() { click("/Canvas/PauseMenu/StartCard/Start"); }
    /// From the hub's title card into the running level.
    void enterLevel() {
        click("/Canvas/StartCard");
        click("/Canvas/Arena");
        stage.step();  // the level's first frame: its behaviours begin
        start();
    }
    /// Every enemy of the wave gone, as if shot.
    void clearWave() {
        platform::Object& wave = stage.object("/Wave");
        for (int i = 0; i < wave.childCount(); ++i) stage.engine.destroy(wave.child(i));
        stage.step(2);
    }
};

/// The game as it opens: the hub (scene 0), behind its title card.
struct HubPlay : ScenePlay {
    HubPlay() : ScenePlay(0) {}
};

/// The level (scene 1), held behind its start card.
struct LevelPlay : ScenePlay {
    LevelPlay() : ScenePlay(1) {}
};
