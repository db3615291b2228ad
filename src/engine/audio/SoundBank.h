#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

// The samples of every sound recipe that this process has synthesised, so that each is made once however many worlds
// load it. Whoever needs a recipe first makes it: a load, or the threads that work ahead of need. A load that needs one
// that a thread is making waits for it.
class SoundBank {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    using Synthesis = std::function<std::vector<float>()>;

    // The samples of `recipe`, made here by `synthesise` unless they are made or being made. Throws what it threw, and
    // then the next one to ask tries again.
    static Samples Take(const std::string& recipe, const Synthesis& synthesise);
    // Has a thread make the samples of `recipe`, unless they are made or being made; what fails there is left for a
    // load to meet.
    static void Prepare(const std::string& recipe, Synthesis synthesise);
    // Returns once the threads have made everything asked of them, as a measurement that must not share the processor
    // with them needs.
    static void WaitForThread();
};

} // namespace vx
