#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace vx::detail {
namespace {

// Hands out blocks from chunks that it never gives back, the last freed first, so that what is made together lies
// together.
class LifePool {
public:
    Life* Take() {
        if (m_free.empty()) Grow();
        Life* const life = m_free.back();
        m_free.pop_back();
        return life;
    }

    void Give(Life* life) { m_free.push_back(life); }

private:
    static constexpr std::size_t CHUNK = 4096;

    void Grow() {
        Life* const chunk = m_chunks.emplace_back(std::make_unique<Life[]>(CHUNK)).get();
        for (std::size_t i = CHUNK; i-- > 0;) m_free.push_back(chunk + i);
    }

    std::vector<std::unique_ptr<Life[]>> m_chunks;
    std::vector<Life*> m_free;
};

// Never destroyed: tracked objects of static lifetime may still let go of their blocks at exit.
LifePool& Pool() {
    static LifePool& pool = *new LifePool;
    return pool;
}

} // namespace

Life* Life::Make(Tracked* object) {
    Life* const life = Pool().Take();
    *life = {object, 0};
    return life;
}

void Life::Free(Life* life) { Pool().Give(life); }

} // namespace vx::detail
