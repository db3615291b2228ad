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

// Lays out, once a frame, only the trees of the interface where something changed since they were last laid out.
//
// Each rectangle, group and label on an active object keeps what it was last laid out with. Clips, and anything that
// finds a field by its name, write fields directly, so rather than trusting every writer to say so, each frame compares
// them: a flat run over what is watched, with no tree walk and no component search. What lays a tree out:
// - a rectangle's anchors, size, margin, pivot, floating, parent or end changed: its tree, from its parent if a group
//   there gives it a slot, since the other slots follow it; and its former parent's, where it left a gap;
// - a group's settings, or a growing label's text or type, changed: its object's tree, the same way;
// - a rectangle was switched off or its object deactivated: its parent's tree; one that comes on, or is made, lays
//   itself out at once, as it always did; so does a canvas added, whose tree then anchors in the screen;
// - the screen's size changed: every root canvas;
// - the top of a tree laid out changed its own size: the tree of the group that holds it, up to the rounds allowed.
// That is all a frame depends on: a rectangle's frame is its parent's area or slot, which follow only the above, up to
// the screen. A position set or an object moved changes no area, so it is only taken in, against the frame the
// rectangle was placed in, which is still its frame; unless a change above lays it out anew this frame, and that
// takes it in against the new one, as it always did.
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
