#pragma once
// A small inventory: the record, the slot tables with a hidden reserved slot 0, two bag slots,
// the strength and health slots, and shop buttons for a strength ring and a health vest, whose
// forms are templates as in the game's content. Played through its buttons and the frame loop.
#include <string>
#include <vector>

#include "hero/heroStats.hpp"
#include "inventory/Inventory1.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/testing/Stage.hpp"

namespace inventory_testing {

/// Item forms: a bag form wears with a click; a worn form returns with a click and has a
/// "Bin" child that throws it away.
inline const char* const itemForms = R"({
  "ringBag": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "type1"}]},
                             "addToPlayer": {"itemButton": "ringWorn", "itemUP": 5}}},
  "ringWorn": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "retern"}]},
                              "addToPlayer": {"itemButton": "ringBag", "itemUP": 5}},
               "children": [{"name": "Bin", "components": {"Button": {"onClick": [
                 {"object": "~", "behaviour": "addToPlayer", "operation": "deletitem1"}]}}}]},
  "vestBag": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "type2"}]},
                             "addToPlayer": {"itemButton": "vestWorn", "itemUP": 20}}},
  "vestWorn": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "retern"}]},
                              "addToPlayer": {"itemButton": "vestBag", "itemUP": 20}},
               "children": [{"name": "Bin", "components": {"Button": {"onClick": [
                 {"object": "~", "behaviour": "addToPlayer", "operation": "deletitem2"}]}}}]}
})";

/// The scene with the given money; `bagSlots` visible bag slots after the reserved one.
inline std::string inventoryScene(int money, int bagSlots = 2, const std::string& extraObjects = "") {
    std::string isFull = "true", slats = R"("/Bag/Slot0")", cells;
    for (int i = 1; i <= bagSlots; ++i) {
        isFull += ", false";
        slats += R"(, "/Bag/Slot)" + std::to_string(i) + "\"";
        cells += R"(, {"name": "Slot)" + std::to_string(i) + R"(", "components": {"slots": {"i": )" +
                 std::to_string(i) + R"(, "w": 0}}})";
    }
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"money": )" +
           std::to_string(money) + R"(, "strangth": 10, "health": 100}}},
      {"name": "Inventory", "tag": "inventory", "components": {"Inventory1": {
        "isFull": [)" +
           isFull + R"(], "slats": [)" + slats + R"(],
        "isFulls": [true, false, false], "slatsEquipt": ["/Bag/Worn0", "/Bag/Worn1", "/Bag/Worn2"]}}},
      {"name": "Bag", "children": [
        {"name": "Slot0", "active": false, "components": {"slots": {}}},
        {"name": "Worn0", "active": false, "components": {"slots": {}}},
        {"name": "Worn1", "components": {"slots": {"i": 0, "w": 1}}},
        {"name": "Worn2", "components": {"slots": {"i": 0, "w": 2}}})" +
           cells + R"(]},
      {"name": "Shop", "children": [
        {"name": "Ring", "components": {"Button": {"onClick": [{"object": "/Shop/Ring", "behaviour": "addToPlayer", "operation": "type0"}]},
                                        "addToPlayer": {"itemButton": "ringBag", "cost": 100}}},
        {"name": "Vest", "components": {"Button": {"onClick": [{"object": "/Shop/Vest", "behaviour": "addToPlayer", "operation": "type0"}]},
                                        "addToPlayer": {"itemButton": "vestBag", "cost": 300}}}
      ]})" +
           extraObjects +
           R"(
    ]})";
}

/// The stage, begun; clicks go through the buttons and each is followed by one frame.
struct InventoryStage {
    explicit InventoryStage(int money, int bagSlots = 2, const std::string& extraObjects = "",
                            const std::string& moreTemplates = "")
        : stage(platform::Content::fromText({inventoryScene(money, bagSlots, extraObjects)}, templates(moreTemplates)),
                0) {
        stage.step();
    }
    static std::string templates(const std::string& more) {
        std::string t = itemForms;
        if (!more.empty()) t = t.substr(0, t.rfind('}')) + ", " + more + "}";
        return t;
    }

    /// Runs frames.
    void step(int frames = 1) { stage.step(frames); }
    /// Clicks a button (as a finger does) and runs the frame.
    void click(const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    }
    /// Clicks several buttons before one frame.
    void clickTogether(const std::vector<std::string>& paths) {
        for (const auto& p : paths) stage.get<platform::Button>(p).click();
        stage.step();
    }
    /// The names of the items in a slot.
    std::vector<std::string> in(const std::string& slot) const {
        std::vector<std::string> names;
        for (platform::SlotId id : stage.object(slot).childIds())
            if (const platform::Object* o = stage.engine.resolveObject(id)) names.push_back(o->name);
        return names;
    }
    arcwood::heroStats& record() const { return stage.get<arcwood::heroStats>("/Stats"); }
    arcwood::Inventory1& tables() const { return stage.get<arcwood::Inventory1>("/Inventory"); }

    platform::Stage stage;
};

using Names = std::vector<std::string>;

}  // namespace inventory_testing
