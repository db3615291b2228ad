#pragma once

// Small owners of OpenGL objects, private to this folder. All of them need the current context.

#include "engine/base/Math.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>

namespace vx::gl {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint Id() const { return m_id; }

protected:
    GLuint m_id = 0;
};

// The program in content/shaders/<name>.glsl. The file holds both stages, told apart by `#ifdef VERTEX`, and gets the
// version line, the precision, `defines` and then content/shaders/finish.glsl put before it. `varying` is an output of
// the one and an input of the other.
class Shader : public Object {
public:
    explicit Shader(std::string_view name, std::string_view defines = {});
    ~Shader();

    // Uniforms are set on the shader in use.
    const Shader& Use() const;
    const Shader& Set(const char* uniform, int value) const;
    const Shader& Set(const char* uniform, float value) const;
    const Shader& Set(const char* uniform, Vec2 value) const;
    const Shader& Set(const char* uniform, Vec3 value) const;
    const Shader& Set(const char* uniform, Vec4 value) const;
    const Shader& Set(const char* uniform, const Mat4& value) const;
    const Shader& Set(const char* uniform, std::span<const Vec4> values) const;
};

// Smoothly filtered and clamped at its edges.
class Texture : public Object {
public:
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8);
    ~Texture();

    void Bind(int unit = 0) const;
    // Replaces a part with tightly packed RGBA bytes.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const;
};

// A texture to draw into.
class Target : public Object {
public:
    // With `samples` the drawing goes to a multisampled buffer, and reaches the texture with Finish.
    explicit Target(glm::ivec2 size, bool withDepth = false, int samples = 0, GLenum format = GL_RGBA8);
    ~Target();

    glm::ivec2 Size() const { return m_size; }
    bool IsMultisampled() const { return m_multisampled != 0; }
    const Texture& Picture() const { return m_picture; }
    // Makes it the framebuffer, with a viewport over all of it.
    void Begin() const;
    void Finish() const;
    // Resolves the multisampled buffer straight into the window, which must be of its size and format, and leaves the
    // window bound.
    void FinishInWindow() const;

private:
    void AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples);
    void ResolveInto(GLuint framebuffer) const;

    glm::ivec2 m_size;
    Texture m_picture;
    GLuint m_multisampled = 0;
    GLuint m_colorBuffer = 0;
    GLuint m_depthBuffer = 0;
};

// Values for a uniform block, which every program that declares it reads from the one bound last. Writing them waits
// for any drawing that still reads them, so each set of values that takes turns with others keeps a block of its own.
class UniformBlock : public Object {
public:
    static constexpr GLuint FINISH = 0; // the binding of the block in finish.glsl

    explicit UniformBlock(GLuint binding);
    ~UniformBlock();

    // Only where they change.
    template <class Values> void Write(const Values& values) { WriteBytes(std::as_bytes(std::span(&values, 1))); }
    void Bind() const;

private:
    void WriteBytes(std::span<const std::byte> bytes);

    GLuint m_binding;
    std::vector<std::byte> m_written;
};

// Indexed triangles that are sent anew for each frame.
class Stream : public Object {
public:
    // Attributes take the locations 0, 1, ... Integer types are normalised.
    struct Attribute {
        int count;
        GLenum type;
        std::size_t offset;
    };

    Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Stream();

    template <class Vertex>
    void Send(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) const {
        SendBytes(std::as_bytes(std::span(vertices)), indices);
    }
    // Counts in the frame's statistics.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void SendBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;

    GLuint m_vertices = 0;
    GLuint m_indices = 0;
};

} // namespace vx::gl
