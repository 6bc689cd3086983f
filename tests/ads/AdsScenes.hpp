#pragma once
// A small advert scene: the record, the four advert buttons of the listener family (and a fifth
// that waits for another placement), the four offers of the callback family and the pending
// rewards; and the service driven by script steps, as the simulator drives it.
#include <string>

#include "platform/widgets/Button.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

namespace ads_testing {

inline std::string advertScene(const std::string& stats = R"("health": 100, "mana": 50, "money": 0, "jem": 0)") {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {)" +
           stats + R"(}}},
      {"name": "Watch", "components": {"Button": {}, "adsBesic": {"gameId": "test-game"}}},
      {"name": "MaxHealth", "components": {"Button": {}, "adsHealthAdd": {"gameId": "test-game"}}},
      {"name": "MaxMana", "components": {"Button": {}, "adsManaAdd": {"gameId": "test-game"}}},
      {"name": "Speed", "components": {"Button": {}, "adsSpeedAdd": {"gameId": "test-game"}}},
      {"name": "Bonus", "components": {"Button": {},
                                       "adsHealthAdd": {"gameId": "test-game", "myPlacementId": "bonusVideo"}}},
      {"name": "Coin", "components": {"adsCoin": {"hs": "/Stats"}}},
      {"name": "Jem", "components": {"adsJem": {"hs": "/Stats"}}},
      {"name": "HpPotion", "components": {"adsHpPotion": {"hs": "/Stats"}}},
      {"name": "MpPotion", "components": {"adsMpPotion": {"hs": "/Stats"}}},
      {"name": "Pending", "components": {"addingWithAds": {"hs": "/Stats"}}}
    ]})";
}

/// Applies one script step at the stage's next frame, as the simulator applies a step of its script.
inline void scriptStep(platform::Stage& stage, const std::string& stepBody) {
    const std::string text = R"([{"frame": 0, )" + stepBody + "}]";
    platform::Script::parse(text, "step").apply(stage.engine, 0);
}

/// The advertising network does something ({"ready": p}, {"finish": r}, {"error": m}).
inline void advert(platform::Stage& stage, const std::string& event) { scriptStep(stage, R"("advert": )" + event); }

inline void click(platform::Stage& stage, const std::string& path) { stage.get<platform::Button>(path).click(); }

inline void call(platform::Stage& stage, const std::string& path, const std::string& behaviour,
                 const std::string& operation) {
    scriptStep(stage, R"("call": {"object": ")" + path + R"(", "behaviour": ")" + behaviour + R"(", "operation": ")" +
                          operation + R"("})");
}

}  // namespace ads_testing
