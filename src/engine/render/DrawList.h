#pragma once

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

#include <glm/gtc/type_precision.hpp>

namespace vx {

class Camera;
class Sprite;

template <class Vertex> struct Batch {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// The ways in which a model's surface is shaded, in the order of drawing. Those from SeeThrough on are blended.
enum class Finish { Plain, Dissolving, Ground, SeeThrough, Additive, Shield, Ripple };

struct SurfaceKind {
    Finish finish;
    Pattern pattern;

    auto operator<=>(const SurfaceKind&) const = default;
};

struct SurfaceVertex {
    Vec3 position;
    glm::i8vec4 normal; // w: how far it has dissolved, or its opacity
    glm::u8vec4 color;  // a: glow
    glm::u8vec4 detail; // the pattern's colour and size, or the way from a ripple's centre and its progress
};

struct EffectVertex {
    Vec3 position;
    Vec2 uv;           // from -1 to 1 across a shape, or a place in the atlas
    glm::u8vec4 color; // premultiplied
    float shape;       // a Shape, or -1 for the atlas
};

struct GroundVertex {
    Vec3 position;
    glm::u8vec4 light; // rgb: lamps; a: shadow
};

// One model to draw.
struct ModelInstance {
    const Model& model;
    const Mat4& matrix;
    std::span<const Coat> coats;
    const MaterialParameters& parameters;
    Material material = Material::Solid;
    bool castsShadow = true;
    float age = 0; // of a ripple, in seconds
};

// An unlit rectangle. `right` and `up` reach from its centre to its edges.
struct EffectQuad {
    Vec3 center, right, up;
    Color color;
    float additive = 0;
    Shape shape = Shape::Square;
};

// Everything that one camera sees, as triangles in world space. The scene is many small models that hardly repeat, so
// their instances are merged here by the way they are shaded: a view takes about ten draw calls whatever is in it, and
// what is outside it or faces away never reaches the driver. Needs no GL context.
//
// Shadows and lamps fall on the ground alone, the plane y = 0, which lets them be flat shapes in a small blurred map.
//
// The ground that lies lowest, as a floor under the whole level does, is drawn only where the ground above it leaves it
// to be seen: the rest would cost as much as a pass over the screen.
class DrawList {
public:
    struct SpriteUse {
        Ref<const Sprite> sprite;
        std::uint32_t firstVertex; // of four, whose uv run from 0 to 1 until the sprite has a place in the atlas
    };
    struct Lamp {
        Vec3 position;
        float range;
        Vec3 light;
    };

    // Starts afresh and lets every renderable on the camera's layers add itself.
    void Gather(const Camera& camera);
    // Starts afresh with nothing in it.
    void Begin(const Camera& camera);

    // For renderables
    Vec3 Eye() const { return m_eye; }
    Quat EyeRotation() const { return m_eyeRotation; }
    bool Sees(const Bounds& bounds) const;
    void Add(const ModelInstance& instance);
    // The quads and ribbons that follow are blended as one: by `order`, and then from far to near.
    void BeginEffect(Vec3 position, int order = 0);
    void Add(const EffectQuad& quad, const Sprite* sprite = nullptr);
    // One cross-section of a ribbon, which `joined` connects with the one before.
    void AddRibbonEdge(Vec3 center, Vec3 across, Color color, float additive, Shape shape, bool joined);

    // What was gathered
    Daylight daylight;
    std::map<SurfaceKind, Batch<SurfaceVertex>> surfaces;
    Batch<EffectVertex> effects;
    Batch<GroundVertex> ground;
    std::vector<SpriteUse> sprites;
    std::vector<Lamp> lamps;

private:
    struct EffectGroup {
        int order;
        float nearness;
        std::size_t firstIndex, endIndex;
    };
    // A level rectangle of ground, along the axes.
    struct Sheet {
        Rect area; // in x and z
        float height;
        SurfaceKind kind;
        std::size_t firstIndex; // of its two triangles in the batch
    };
    struct Placement;

    void AddPiece(const Piece& piece, const Coat& coat, const Bounds& bounds, const ModelInstance& instance,
                  const Placement& placement);
    void AddShadow(const Mesh& silhouette, const Bounds& bounds, float strength, const Placement& placement);
    void AddLamp(const Light& light);
    void NoteSheet(SurfaceKind kind, std::size_t firstIndex);
    void UncoverLowestSheet();
    void SortEffects();
    Vec3 ShadowOf(Vec3 point) const;
    Bounds ShadowOf(const Bounds& bounds) const;

    Vec3 m_eye;
    Quat m_eyeRotation;
    // Of the view, facing inwards. The plane's normal made positive, `reach` tells how far a box's corners reach from
    // its centre across the plane: worked out here once, rather than for every box tested.
    struct Side {
        Vec4 plane;
        Vec3 reach;
    };
    std::array<Side, 4> m_sides;
    Vec3 m_shadowPerHeight;
    std::vector<EffectGroup> m_effectGroups;
    std::vector<Sheet> m_sheets;
    std::vector<std::uint32_t> m_sortedIndices;
};

} // namespace vx
