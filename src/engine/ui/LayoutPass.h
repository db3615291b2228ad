#pragma once

#include "engine/scene/GameObject.h"

namespace vx {

class LayoutGroup;
class Text;
class UiRect;

// Places every rectangle of a tree, from the top down.
class LayoutPass {
public:
    // `frame` is the area that the object anchors in.
    static void Run(GameObject& object, const Rect& frame, Search search);
    // Lays out the object's tree, or that of its parent where a group there arranges the object among its siblings.
    // Returns what to lay out next when the top of that changed its own size under a group, which places by it.
    static GameObject* LayOutAround(GameObject& object, Search search);

private:
    explicit LayoutPass(Search search) : m_search(search) {}
    void Visit(GameObject& object, const Rect& frame);

    Search m_search;
    bool m_resized = false;
};

// Lays out, once a frame, only the parts of the interface that changed since they were last laid out.
//
// Each rectangle, group and growing label on an active object keeps what it was last laid out with: its own fields,
// its parent and whether it is being destroyed. Clips and tweens write those fields directly, so rather than trusting
// every writer to say so, each frame compares them, which is a flat run over what is watched, with no tree walk and no
// component search. What lays a tree out:
// - a rectangle's anchors, size, margin, pivot, floating, parent or end changed: its tree, from its parent's group if
//   there is one, since the group's other slots depend on it;
// - a group's settings or a growing label's text or type changed: its object's tree, the same way;
// - a rectangle was switched off or its object deactivated: its parent's tree, where a group closes the gap; one
//   that comes on lays itself out at once, as it always did;
// - the screen's size changed: every root canvas;
// - the top of a tree laid out changed its own size: the group that holds it, once more, up to the rounds allowed.
// Everything below a rectangle anchors in its area alone, which none of its positions change, so a tree whose top kept
// its inputs and its frame needs nothing. A position set, or an object moved, is only taken in: against the frame it
// was placed in, which is still its frame, unless a change above lays it out anew this frame.
class LayoutWatch : public System {
public:
    void Watch(UiRect& rect) { m_rects.push_back(&rect); }
    void Unwatch(UiRect& rect) { std::erase(m_rects, &rect); }
    void Watch(LayoutGroup& group) { m_groups.push_back(&group); }
    void Unwatch(LayoutGroup& group) { std::erase(m_groups, &group); }
    void Watch(Text& text) { m_texts.push_back(&text); }
    void Unwatch(Text& text) { std::erase(m_texts, &text); }

    // Lays out the object's tree (as LayOutAround does) with the next changes.
    void Mark(GameObject& object) { m_marked.emplace_back(object); }
    void LayOutChanges();

private:
    void FindChanges();
    void LayOutMarked();

    std::vector<UiRect*> m_rects;
    std::vector<LayoutGroup*> m_groups;
    std::vector<Text*> m_texts;
    std::vector<Ref<GameObject>> m_marked;
    std::vector<UiRect*> m_moved;
};

} // namespace vx
