#pragma once
// Small economy scenes for the tests: the record, the sounds, and each panel wired as the hub's are.
#include <string>

#include "platform/testing/Stage.hpp"

namespace economy_test {

/// Frames of one fixed step each.
constexpr double frame = 0.02;

/// The record (the given heroStats members, without braces) and the five sounds.
inline std::string recordAndSounds(const std::string& stats) {
    return R"({"name": "Stats", "tag": "heroStats", "components": {"heroStats": {)" + stats + R"(}}},
      {"name": "Audio", "children": [
        {"name": "Confirm", "components": {"SoundSource": {"clip": "confirm"}}},
        {"name": "Refuse", "components": {"SoundSource": {"clip": "refuse"}}},
        {"name": "NoSpace", "components": {"SoundSource": {"clip": "noSpace"}}},
        {"name": "Equip", "components": {"SoundSource": {"clip": "equip"}}}
      ]})";
}

/// One per-stat panel at /<name>: three price labels (the third on its own button), four
/// displays and a bar.
inline std::string statPanel(const std::string& name, const std::string& cls, const std::string& labels,
                             const std::string& displays, const std::string& bar) {
    const std::string p = "/" + name;
    return R"({"name": ")" + name + R"(", "components": {")" + cls + R"(": {"hs": "/Stats",
        ")" +
           labels + R"(": [")" + p + R"(/L0", ")" + p + R"(/L1", ")" + p + R"(/D2/Buy"],
        ")" +
           displays + R"(": [")" + p + R"(/D0", ")" + p + R"(/D1", ")" + p + R"(/D2", ")" + p + R"(/D3"],
        ")" +
           bar + R"(": ")" + p + R"(/Bar", "buyConfirm": "/Audio/Confirm", "noManey": "/Audio/Refuse"}},
      "children": [
        {"name": "L0", "components": {"TextLabel": {}}}, {"name": "L1", "components": {"TextLabel": {}}},
        {"name": "D0"}, {"name": "D1"},
        {"name": "D2", "children": [{"name": "Buy", "components": {"TextLabel": {}, "Button": {}}}]},
        {"name": "D3"}, {"name": "Bar", "components": {"Image": {}}}
      ]})";
}

/// The four per-stat panels at /Health, /Mana, /Speed and /Strength.
inline std::string upgradeScene(const std::string& stats) {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [)" + recordAndSounds(stats) + ",\n" +
           statPanel("Health", "healthUp", "healthText", "upgradeHealth", "upGradeBarHelth") + ",\n" +
           statPanel("Mana", "manaUp", "manaText", "upgradeManas", "upGradeBarMana") + ",\n" +
           statPanel("Speed", "speedUp", "speedText", "upgradeSpeeds", "upGradeBarSpeed") + ",\n" +
           statPanel("Strength", "strenthUp", "strangthText", "upgradeStrangth", "upGradeBarStrangth") + "]}";
}

/// The combined panel at /All with its starting cost; its displays are /All/<Stat>/D0..D3.
inline std::string combinedScene(const std::string& stats, int cost) {
    std::string fields = R"("hs": "/Stats", "cost": )" + std::to_string(cost);
    std::string children;
    const char* names[] = {"Health", "Strangth", "Speed", "Mana"};
    const char* lists[] = {"upgradeHealth", "upgradeStrangth", "upgradeSpeeds", "upgradeManas"};
    const char* texts[] = {"healthText", "strangthText", "speedText", "manaText"};
    const char* bars[] = {"upGradeBarHelth", "upGradeBarStrangth", "upGradeBarSpeed", "upGradeBarMana"};
    for (int i = 0; i < 4; ++i) {
        const std::string p = std::string("/All/") + names[i];
        fields += std::string(R"(, ")") + lists[i] + R"(": [")" + p + R"(/D0", ")" + p + R"(/D1", ")" + p +
                  R"(/D2", ")" + p + R"(/D3"], ")" + texts[i] + R"(": ")" + p + R"(/Price", ")" + bars[i] + R"(": ")" +
                  p + R"(/Bar")";
        children += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "children": [
            {"name": "D0"}, {"name": "D1"}, {"name": "D2"}, {"name": "D3"},
            {"name": "Price", "components": {"TextLabel": {}}}, {"name": "Bar", "components": {"Image": {}}}]})";
    }
    return R"({"settings": {"gravity": [0, 0]}, "objects": [)" + recordAndSounds(stats) +
           R"(, {"name": "All", "components": {"upgradeProgras": {)" + fields + R"(}}, "children": [)" + children +
           "]}]}";
}

}  // namespace economy_test
