#pragma once

#include "engine/scene/GameObject.h"

namespace vx {

// Places every rectangle of a tree, from the top down. It keeps no dirty flags, as clips and tweens write fields
// directly: placing is a few multiplications, and nothing is written where nothing has changed.
class LayoutPass {
public:
    // `frame` is the area that the object anchors in.
    static void Run(GameObject& object, const Rect& frame, Search search);

private:
    explicit LayoutPass(Search search) : m_search(search) {}
    void Visit(GameObject& object, const Rect& frame);

    Search m_search;
    bool m_resized = false;
};

} // namespace vx
