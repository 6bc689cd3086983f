/*
 * Builds the JSON text of one scene in which the store's behaviours run together without the hub
 * around them. The caller's record members go through recordAndSounds, and the behaviours find
 * that record, the sounds, labels and marks by absolute path, so an object and the paths naming it
 * have to change together. A press on /Potions/BuyHP runs buyHP and then PotionBuy on /Message,
 * the second only when the record's money changed. Hiding is left to the behaviours: /Toast, /List
 * and the marks start active, so tests step once before they look.
 */
#pragma once
// The store's behaviours wired as the hub's store panel and the level's potion list are.
#include <string>

#include "EconomyScenes.hpp"

namespace economy_test {

/// Potions at /Potions (prices 30, 20, 40), the weapons at /Weapons (primary 0, 100, 200, 300;
/// secondary 0, 150, 250, 350), the toast at /Toast with its label and behaviour on /Message, the tabs at
/// /Tabs, the potion list at /List, and a buy button that toasts only after a change of money.
inline std::string storeScene(const std::string& stats) {
    // The stats text goes in as it is, so it has to be valid members such as "money": 30, without
    // braces. The weapon lists hold four prices and four controls but three labels, so weapon 3
    // has no price label. The hero stands away from the origin and turned by 90, so a healing
    // effect left at the origin would not pass for one placed at the hero.
    return R"({"settings": {"gravity": [0, 0]}, "templates": {
        "heal": {"name": "Heal", "components": {"deletDamageNum": {}}}
      }, "objects": [)" +
           recordAndSounds(stats) + R"(,
      {"name": "Hero", "position": [3, 4, 0], "rotation": 90},
      {"name": "Potions", "components": {"buyPotions": {
          "text": ["/Potions/P0", "/Potions/P1", "/Potions/P2"], "cost": [30, 20, 40], "hs": "/Stats",
          "buyConferm": "/Audio/Confirm", "noSpece": "/Audio/NoSpace", "noMoney": "/Audio/Refuse",
          "noHP": "/Potions/HasHP", "noMP": "/Potions/HasMP", "noPF": "/Potions/HasPF",
          "useHealthEffect": "heal", "useHealthEffectPlace": "/Hero"}},
        "children": [
          {"name": "P0", "components": {"TextLabel": {}}}, {"name": "P1", "components": {"TextLabel": {}}},
          {"name": "P2", "components": {"TextLabel": {}}},
          {"name": "HasHP"}, {"name": "HasMP"}, {"name": "HasPF"},
          {"name": "BuyHP", "components": {"Button": {"onClick": [
            {"object": "/Potions", "behaviour": "buyPotions", "operation": "buyHP"},
            {"object": "/Message", "behaviour": "buyConformes", "operation": "PotionBuy",
             "onlyIfChanged": {"object": "/Stats", "component": "heroStats", "field": "money"}}]}}}
        ]},
      {"name": "Weapons", "components": {"buyWapen": {
          "text1": ["/Weapons/T0", "/Weapons/T1", "/Weapons/T2"], "text2": ["/Weapons/S0", "/Weapons/S1", "/Weapons/S2"],
          "buyConferm": "/Audio/Confirm", "noMoney": "/Audio/Refuse", "equipet": "/Audio/Equip", "hs": "/Stats",
          "wCost": [0, 100, 200, 300], "swCost": [0, 150, 250, 350],
          "buyWapon": ["/Weapons/B0", "/Weapons/B1", "/Weapons/B2", "/Weapons/B3"],
          "buyScenderyWapon": ["/Weapons/SB0", "/Weapons/SB1", "/Weapons/SB2", "/Weapons/SB3"]}},
        "children": [
          {"name": "T0", "components": {"TextLabel": {}}}, {"name": "T1", "components": {"TextLabel": {}}},
          {"name": "T2", "components": {"TextLabel": {}}}, {"name": "S0", "components": {"TextLabel": {}}},
          {"name": "S1", "components": {"TextLabel": {}}}, {"name": "S2", "components": {"TextLabel": {}}},
          {"name": "B0"}, {"name": "B1"}, {"name": "B2"}, {"name": "B3"},
          {"name": "SB0"}, {"name": "SB1"}, {"name": "SB2"}, {"name": "SB3"}
        ]},
      {"name": "Toast"},
      {"name": "Message", "components": {"TextLabel": {}, "buyConformes": {"confiem": "/Toast"}}},
      {"name": "Tabs", "components": {"storebutton": {"H1": "/Tabs/H1", "H2": "/Tabs/H2", "H3": "/Tabs/H3", "H4": "/Tabs/H4"}},
        "children": [{"name": "H1"}, {"name": "H2"}, {"name": "H3"}, {"name": "H4"}]},
      {"name": "ListOwner", "components": {"potionUse": {"potionsList": "/List"}}},
      {"name": "List"}
    ]})";
}

}  // namespace economy_test
