#pragma once

#include "engine/scene/World.h"

#include <map>
#include <string>

namespace vx {

// Whole numbers by key, kept in one file in the data folder and written at every change.
class Preferences : public System {
public:
    Preferences();

    static int GetInt(const std::string& key, int fallback);
    static void SetInt(const std::string& key, int value);

private:
    std::map<std::string, int> m_values;
};

} // namespace vx
