#pragma once

#include <string>

namespace vx::game {

// A carried pickup that opens the locks of its kind.
class IKey {
public:
    virtual ~IKey() = default;
    virtual const std::string& Key() const = 0;
    virtual void UseKey() = 0;
};

} // namespace vx::game
