/*
 * Names the three fields of a talent, under the same names as its members.
 */
#include "game/core/profile/Talent.h"

#include "engine/base/Describe.h"

namespace vx::game {

void Talent::Describe(TypeBuilder<Talent>& type) {
    type.Field("m_key", &Talent::m_key).Field("m_level", &Talent::m_level).Field("m_unlocked", &Talent::m_unlocked);
}

} // namespace vx::game
