/*
 * Supplies item records as one JSON text keyed by record path, for tests that build content from
 * text and refer to the records from their scenes.
 */
#pragma once
// Item records for tests, as content/items/ holds them.
namespace inventory_testing {

// The brew's negative health covers a bonus that lowers a stat.
inline const char* const itemRecords = R"({
  "items/helm.json": {"ID": 7, "itemName": "Knight's helm", "art": "item-helm", "health": 30, "mana": 10, "stringth": 4,
                      "speed": 1, "cost": 900},
  "items/scroll.json": {"ID": 8, "itemName": "Training scroll", "art": "item-scroll", "health": 0, "mana": 5, "stringth": 2,
                        "speed": 0, "cost": 250},
  "items/brew.json": {"ID": 9, "itemName": "Berserker brew", "art": "item-brew", "health": -10, "mana": 0, "stringth": 5,
                      "speed": 1, "cost": 1500}
})";

}  // namespace inventory_testing
