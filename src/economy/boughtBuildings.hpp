#pragma once
#include <vector>

namespace arcwood {

/// The buildings bought in each scene, kept in the progress file's "buildings" section as
/// {"<build index>": [kind, kind, ...]} in purchase order, so a scene load can put them back.
/// Entries that are not whole numbers are skipped.
std::vector<int> boughtBuildings(int sceneIndex);

/// Adds one bought building of `kind` to the scene's list and writes the file; false when the
/// write failed (the purchase stands and the list is written again with the next one).
bool recordBoughtBuilding(int sceneIndex, int kind);

}  // namespace arcwood
