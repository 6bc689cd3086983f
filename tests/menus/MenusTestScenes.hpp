#pragma once
// Small hub and level scenes shared by the menu tests.
#include <string>

namespace menus_test {

/// A hub: three panels saved as shown, a start button, and the navigation on its own object.
inline std::string hubScene(const std::string& panels = R"("/Hub/Inventory", "/Hub/Upgrade", "/Hub/Store")") {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Hub", "children": [
        {"name": "Inventory"}, {"name": "Upgrade"}, {"name": "Store"},
        {"name": "Start", "components": {"Button": {}}}
      ]},
      {"name": "Flow", "components": {
        "buttons": {"Buttom": [)" +
           panels + R"(], "startTheGameBottom": "/Hub/Start"},
        "levelsButton": {}
      }}
    ]})";
}

/// A level: a falling body (it moves only while time runs), the pause menu hidden as saved,
/// its start button, and the pause behaviour on an object outside the menu.
inline std::string levelScene() {
    return R"({"settings": {"gravity": [0, -10]}, "objects": [
      {"name": "Faller", "position": [0, 10, 0], "components": {"RigidBody": {}, "Collider": {}}},
      {"name": "PauseMenu", "active": false, "children": [
        {"name": "StartButton", "components": {"Button": {}}}
      ]},
      {"name": "Flow", "components": {
        "pease": {"pauseMenuUI": "/PauseMenu", "startButton": "/PauseMenu/StartButton"}
      }}
    ]})";
}

}  // namespace menus_test
