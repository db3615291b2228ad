#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <vector>

namespace vx::detail {
namespace {

constexpr std::size_t CHUNK_BYTES = 16 * 1024;
constexpr std::uint32_t NONE = ~std::uint32_t{0};

// A run of blocks, aligned to its size so that a block finds its chunk by its own address.
struct Chunk {
    static constexpr std::size_t BLOCKS = (CHUNK_BYTES - 64) / sizeof(Life);

    static Chunk& Of(Life* life) {
        return *reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(life) & ~(CHUNK_BYTES - 1));
    }

    std::uint32_t used = 0;
    std::uint32_t fresh = 0; // the blocks from here on have never been handed out
    std::uint32_t firstFree = NONE;
    bool open = true; // in the pool's list of chunks with room
    alignas(64) std::array<Life, BLOCKS> blocks;
};
static_assert(sizeof(Chunk) == CHUNK_BYTES);

// Hands out blocks from the chunk that last had room, the last freed first, so that what is made together lies
// together. A chunk that falls empty goes back, unless it is the only one with room.
class LifePool {
public:
    Life* Take() {
        if (m_open.empty()) m_open.push_back(new (std::aligned_alloc(CHUNK_BYTES, CHUNK_BYTES)) Chunk);
        Chunk& chunk = *m_open.back();
        Life* life = nullptr;
        if (chunk.firstFree != NONE) {
            life = &chunk.blocks[chunk.firstFree];
            chunk.firstFree = life->nextFree;
        } else {
            life = &chunk.blocks[chunk.fresh++];
        }
        if (++chunk.used == Chunk::BLOCKS) {
            chunk.open = false;
            m_open.pop_back();
        }
        return life;
    }

    void Give(Life* life) {
        Chunk& chunk = Chunk::Of(life);
        life->nextFree = chunk.firstFree;
        chunk.firstFree = static_cast<std::uint32_t>(life - chunk.blocks.data());
        --chunk.used;
        if (!std::exchange(chunk.open, true)) {
            m_open.push_back(&chunk);
        } else if (chunk.used == 0 && m_open.size() > 1) {
            std::erase(m_open, &chunk);
            chunk.~Chunk();
            std::free(&chunk);
        }
    }

private:
    std::vector<Chunk*> m_open;
};

// Never destroyed: tracked objects of static lifetime may still let go of their blocks at exit.
LifePool& Pool() {
    static LifePool& pool = *new LifePool;
    return pool;
}

} // namespace

Life* Life::Make(Tracked* object) {
    Life* const life = Pool().Take();
    life->object = object;
    life->holders = 0;
    return life;
}

void Life::Free(Life* life) { Pool().Give(life); }

} // namespace vx::detail
