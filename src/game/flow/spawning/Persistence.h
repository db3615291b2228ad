#pragma once

#include <string>

namespace vx::game {

// Something with a name that is the same in every run; its spawner gives it one.
class IUUID {
public:
    virtual ~IUUID() = default;

    const std::string& ID() const { return m_id; }
    void SetID(std::string id) { m_id = std::move(id); }

private:
    std::string m_id;
};

// Something that restores its state from the saved run, right after it has been spawned and named.
class IPersistObject {
public:
    virtual ~IPersistObject() = default;
    virtual void Read() = 0;
};

} // namespace vx::game
