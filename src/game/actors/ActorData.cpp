/*
 * Tells the content reader which members to fill, and reads a stat table from an object whose keys
 * are stat names and whose values are numbers.
 */
#include "game/actors/ActorData.h"

#include "engine/base/Describe.h"

template <> struct vx::Codec<vx::game::StatTable> {
    static void Read(game::StatTable& table, const Node& node, Reader& reader) {
        for (const auto& [key, value] : node.Members()) {
            auto row = std::ranges::find(table, key, &game::StringFloatKeyValueData::m_key);
            // Inserting may move the rows, so the iterator is taken anew from insert. {"MaxHP":
            // 60} finds its row among the defaults and replaces 100.
            if (row == table.end()) row = table.insert(row, {std::string(key)});
            row->m_value = ReadValue<float>(value, reader);
        }
    }
};

namespace vx::game {

void ActorData::Describe(TypeBuilder<ActorData>& type) {
    type.Field("m_actorDescription", &ActorData::m_actorDescription)
        .Field("m_type", &ActorData::m_type)
        .Field("m_modifierBaseValues", &ActorData::m_modifierBaseValues);
}

void ActorDataController::Describe(TypeBuilder<ActorDataController>& type) {
    type.Field("m_actorData", &ActorDataController::m_actorData);
}

void EnemyController::Describe(TypeBuilder<EnemyController>& type) { type.Field("m_type", &EnemyController::m_type); }

} // namespace vx::game
