#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/World.h"

#include <optional>
#include <string>

namespace vx {

// The one scene that is loaded. Loading is asynchronous: at the end of the frame every root object that is not kept
// across scenes is destroyed, and the new scene's objects wake together.
class Scenes : public System {
public:
    Scenes();

    // A later request in the same frame takes the place of an earlier one.
    static void Load(std::string name);
    // Loads inside the call and lets a DataError through: for the first scene, and for tests.
    static void LoadNow(std::string name);
    static const std::string& Current() { return Self().m_current; }

    // Raised while the old scene's objects still exist.
    static Multicast<>& Unloading() { return Self().m_unloading; }
    // Raised once the new scene's objects have woken, before they start.
    static Multicast<const std::string&>& Loaded() { return Self().m_loaded; }

private:
    static Scenes& Self() { return World::Get<Scenes>(); }
    void LoadRequested();

    std::string m_current;
    std::vector<std::unique_ptr<Asset>> m_assets; // those written in place in the current scene
    std::optional<std::string> m_requested;
    Multicast<> m_unloading;
    Multicast<const std::string&> m_loaded;
};

} // namespace vx
