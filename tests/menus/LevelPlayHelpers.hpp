#pragma once
// The game's own scenes (the hub, the level) played through their buttons, as a player does, for
// the tests of their flow.
#include <string>

#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

/// Who opens the game: a returning player has had the arena's first-visit training; a newcomer
/// meets it.
enum class Player { returning, newcomer };

/// One of the game's scenes by build index, its first frame run, on a temporary data folder or on
/// `dataFolder` as a later run finds it.
struct ScenePlay {
    platform::Stage stage;
    explicit ScenePlay(int scene, Player player = Player::returning, const std::string& dataFolder = {})
        : stage{platform::Content::load(platform::defaultContentFolder()), scene} {
        if (dataFolder.empty())
            stage.useTemporaryDataFolder();
        else
            stage.engine.dataFolder = dataFolder;
        if (player == Player::returning) stage.engine.progress().setSection("training", {{"seen", true}});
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
    /// Every enemy of the wave gone, as if shot, and the coins in the arena gathered: the
    /// "Level complete" card shows (within five seconds).
    void clearWave() {
        platform::Object& wave = stage.object("/Wave");
        for (int i = 0; i < wave.childCount(); ++i) stage.engine.destroy(wave.child(i));
        stage.step(2);
        for (int frame = 0; frame < 300 && !shown("/Canvas/LevelComplete"); ++frame) stage.step();
    }
};

/// The game as it opens: the hub (scene 0), behind its title card.
struct HubPlay : ScenePlay {
    explicit HubPlay(Player player = Player::returning, const std::string& dataFolder = {})
        : ScenePlay(0, player, dataFolder) {}
};

/// The level (scene 1), held behind its start card.
struct LevelPlay : ScenePlay {
    explicit LevelPlay(Player player = Player::returning) : ScenePlay(1, player) {}
};
