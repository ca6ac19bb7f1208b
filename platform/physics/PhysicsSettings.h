#pragma once
// The project's physics settings, kept in the data folder as physics.json: names for layers and
// the layer pairs that never touch (the layer collision matrix). Every new physics world starts
// from them; Physics::IgnoreLayerCollision still changes one world at run time.
//
//   {"layers": {"8": "Visitor"}, "ignoreCollisions": [["Visitor", "Visitor"]]}
//
// "layers" maps a layer number (0..31, as text) to its name; "ignoreCollisions" lists pairs of
// layer names, each one from this file or already named (LayerMask). A layer that already has
// another name keeps it, and a pair naming a layer that is not named so is left out. A missing
// file means no settings; a bad file is reported with the entry at fault and changes nothing
// (an explicit Load holds until the data folder changes).

#include <string>
#include <utility>
#include <vector>

namespace engine {

class PhysicsWorld;

class PhysicsSettings {
public:
    // Reads a settings file. False, with an error naming the file and entry, when it is unreadable
    // or wrong; the settings stay as they were.
    static bool Load(const std::string& path);
    // Gives `world` the settings of the current data folder (read again when the folder changed).
    static void ApplyTo(PhysicsWorld& world);
    // Forgets what was read: the next world reads the data folder again (tests).
    static void Clear();

    // What is in force: named layers, and ignored pairs by layer name.
    static const std::vector<std::pair<int, std::string>>& layerNames();
    static const std::vector<std::pair<std::string, std::string>>& ignoredPairs();
};

} // namespace engine
