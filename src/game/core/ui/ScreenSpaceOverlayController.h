#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class UserInterfaceService;

// Keeps a UI element over an object of the world. The element lives below that object, and is lifted onto the canvas
// while it is attached.
class ScreenSpaceOverlayController : public Component {
public:
    static void Describe(TypeBuilder<ScreenSpaceOverlayController>& type);

    void SetTrackedTransform(Ref<GameObject> tracked) { m_trackedTransform = std::move(tracked); }
    void Attach();
    void Detach();

private:
    void UpdateOverlayPosition();

    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Vec3 m_worldSpaceOffset;
    Vec3 m_screenSpaceOffset;
    Ref<GameObject> m_trackedTransform;
    Ref<GameObject> m_trackedAtAttach;
};

} // namespace vx::game
