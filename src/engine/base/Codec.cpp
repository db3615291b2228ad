/*
 * Converts the plain kinds of value between JSON and memory: a set of Parse overloads reads them,
 * a set of Print overloads writes them, and PlainCodec picks from both by type. What Print writes
 * is a form that Parse accepts, so rotations go out as an object of angles and colours as a list.
 */
#include "engine/base/Codec.h"

namespace vx {
namespace {

constexpr const char* AXES[] = {"x", "y", "z", "w"};

void Parse(const Node& node, bool& value) { value = node.Bool(); }
void Parse(const Node& node, double& value) { value = node.Number(); }
void Parse(const Node& node, std::string& value) { value = node.Text(); }

void Parse(const Node& node, float& value) {
    // Checked before the cast, since a double such as 1e39 has no float to become.
    if (std::abs(node.Number()) > std::numeric_limits<float>::max()) node.Fail("the number is out of range");
    value = static_cast<float>(node.Number());
}

template <int N> void Parse(const Node& node, glm::vec<N, float>& vector) {
    for (int axis = 0; axis < N; ++axis) {
        Parse(node.IsNumber() ? node : node.IsObject() ? node[AXES[axis]] : node.Items(N)[axis], vector[axis]);
    }
}

void Parse(const Node& node, Quat& rotation) {
    // Without this the vector overload would take 90 as a turn of 90 degrees about every axis.
    if (node.IsNumber()) node.Fail("expected [pitch, yaw, roll]");
    Vec3 degrees;
    Parse(node, degrees);
    rotation = Euler(degrees);
}

void Parse(const Node& node, Color& color) {
    if (node.IsList()) {
        Vec4 channels;
        Parse(node, channels);
        color = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto parsed = Color::FromHex(node.Text())) {
        color = *parsed;
    } else {
        node.Fail("expected a colour such as \"#ff8800\"");
    }
}

// Serves the types that convert to Json by themselves; the overloads below match their own types
// better.
template <class V> Json Print(const V& value) { return value; }

template <int N> Json Print(const glm::vec<N, float>& vector) {
    Json json = Json::Object();
    for (int axis = 0; axis < N; ++axis) json.Set(AXES[axis], vector[axis]);
    return json;
}

Json Print(const Quat& rotation) { return Print(ToEuler(rotation)); }
Json Print(const Color& color) { return Json::List().Add(color.r).Add(color.g).Add(color.b).Add(color.a); }

} // namespace

template <class V> void PlainCodec<V>::Read(V& value, const Node& node, Reader&) { Parse(node, value); }
template <class V> Json PlainCodec<V>::Write(const V& value) { return Print(value); }

// The bodies above are seen only here, so each type that derives from PlainCodec in Codec.h needs
// its line.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;

} // namespace vx
