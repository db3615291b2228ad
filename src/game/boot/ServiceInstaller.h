#pragma once

#include "engine/content/Asset.h"

namespace vx::game {

// Fills the service locator when the game boots.
class ScriptableInstaller : public Asset {
public:
    virtual void InstallBindings() const = 0;
};

class ServiceInstaller : public ScriptableInstaller {
public:
    void InstallBindings() const override;
};

} // namespace vx::game
