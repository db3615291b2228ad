/*
 * Wraps the shader programs, textures, framebuffers, uniform buffers and vertex streams of OpenGL
 * ES 3.0. Objects create their GL names when constructed and delete them when destroyed, so a
 * context must be current at both times. The methods work through GL's global bindings and leave
 * them changed; callers cannot count on what was bound before. To draw, a target is begun, a
 * shader put in use and given its uniforms, and a stream filled before triangles are drawn from
 * it.
 */
#include "engine/render/Gl.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/Renderer.h"

namespace vx::gl {
namespace {

constexpr int LOG_SIZE = 2048;

std::string ReadShader(std::string_view name) {
    return ReadFile(Content::Root() / "shaders" / fmt::format("{}.glsl", name));
}

// One body serves both stages: VERTEX is defined for the first alone, and `varying` becomes an
// output there and an input in the fragment stage.
void AttachStage(GLuint program, GLenum stage, std::string_view name, std::string_view defines, std::string_view body) {
    // Read at the first use and kept, since it is put in front of every shader.
    static const std::string finish = ReadShader("finish");
    // The version must be the very first line. The line directive before the body makes errors in
    // the log count from the start of the shader's own file.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}\n{}\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out" : "#define varying in", defines,
                    finish, body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // goes with the program

    GLint compiled = GL_FALSE;
    // The shader can still be asked after its deletion, because the program it is attached to
    // keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[LOG_SIZE] = "";
    glGetShaderInfoLog(shader, LOG_SIZE, nullptr, log);
    Fail("shaders/{}: {}", name, log);
}

} // namespace

Shader::Shader(std::string_view name, std::string_view defines) {
    const std::string body = ReadShader(name);
    m_id = glCreateProgram();
    AttachStage(m_id, GL_VERTEX_SHADER, name, defines, body);
    AttachStage(m_id, GL_FRAGMENT_SHADER, name, defines, body);
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (linked) {
        // Shading language 3.00 ES cannot fix a block's binding in its source, so it is set here
        // once the program is linked. A shader that does not use the block has no index for it.
        const GLuint finish = glGetUniformBlockIndex(m_id, "Finish");
        if (finish != GL_INVALID_INDEX) glUniformBlockBinding(m_id, finish, UniformBlock::FINISH);
        return;
    }
    char log[LOG_SIZE] = "";
    glGetProgramInfoLog(m_id, LOG_SIZE, nullptr, log);
    Fail("shaders/{}: {}", name, log);
}

Shader::~Shader() { glDeleteProgram(m_id); }

// Must come before Set, which writes to whichever program is in use. Returning the shader lets the
// calls be chained.
const Shader& Shader::Use() const {
    glUseProgram(m_id);
    return *this;
}

// GL ignores the location -1, so setting a uniform that the shader lacks or does not use has no
// effect.
const Shader& Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(m_id, uniform), value);
    return *this;
}

const Shader& Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(m_id, uniform), value);
    return *this;
}

const Shader& Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(m_id, uniform), 1, &value.x);
    return *this;
}

const Shader& Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(m_id, uniform), 1, &value.x);
    return *this;
}

const Shader& Shader::Set(const char* uniform, Vec4 value) const { return Set(uniform, std::span(&value, 1)); }

const Shader& Shader::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(m_id, uniform), 1, GL_FALSE, &value[0].x);
    return *this;
}

// The span must not be empty, as the address is taken from its first value.
const Shader& Shader::Set(const char* uniform, std::span<const Vec4> values) const {
    glUniform4fv(glGetUniformLocation(m_id, uniform), static_cast<GLsizei>(values.size()), &values.front().x);
    return *this;
}

Texture::Texture(glm::ivec2 size, GLenum format) {
    glGenTextures(1, &m_id);
    Bind();
    // Storage of a single level, whose size and format can no longer change. The default minifying
    // filter is made for mipmaps, so a linear one is set instead.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &m_id); }

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

// Reads four bytes for each pixel, so the texture's format must accept RGBA bytes.
void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Target::Target(glm::ivec2 size, bool withDepth, int samples, GLenum format) : m_size(size), m_picture(size, format) {
    glGenFramebuffers(1, &m_id);
    glBindFramebuffer(GL_FRAMEBUFFER, m_id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture.Id(), 0);
    // With samples, drawing goes to a second framebuffer that is resolved into the picture later.
    // It stays bound, so the depth buffer and the check below belong to the framebuffer that is
    // drawn into.
    if (samples > 0) {
        glGenFramebuffers(1, &m_multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled);
        AttachBuffer(m_colorBuffer, GL_COLOR_ATTACHMENT0, format, samples);
    }
    if (withDepth) AttachBuffer(m_depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("cannot draw into a texture of {} x {}", size.x, size.y);
    }
}

Target::~Target() {
    // GL passes over names that are 0, so buffers that were not needed take no test.
    glDeleteFramebuffers(1, &m_id);
    glDeleteFramebuffers(1, &m_multisampled);
    glDeleteRenderbuffers(1, &m_colorBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
}

// Attaches to the framebuffer bound at the moment, so the order in the constructor matters. With 0
// samples the storage is an ordinary single-sampled one.
void Target::AttachBuffer(GLuint& buffer, GLenum attachment, GLenum format, int samples) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled ? m_multisampled : m_id);
    glViewport(0, 0, m_size.x, m_size.y);
}

void Target::Finish() const {
    // Without multisampling the drawing went straight into the picture.
    if (m_multisampled) ResolveInto(m_id);
}

// Resolves directly into the window, skipping the picture. It reads the multisampled framebuffer,
// so it is meant for targets made with samples.
void Target::FinishInWindow() const {
    ResolveInto(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Target::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolving samples requires the same rectangle on both sides, so nothing can be scaled here.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

UniformBlock::UniformBlock(GLuint binding) : m_binding(binding) { glGenBuffers(1, &m_id); }

UniformBlock::~UniformBlock() { glDeleteBuffers(1, &m_id); }

void UniformBlock::Bind() const { glBindBufferBase(GL_UNIFORM_BUFFER, m_binding, m_id); }

void UniformBlock::WriteBytes(std::span<const std::byte> bytes) {
    // Equal bytes are not sent again; the copy in m_written must therefore change together with
    // the buffer.
    if (std::ranges::equal(bytes, m_written)) return;
    m_written.assign(bytes.begin(), bytes.end());
    glBindBuffer(GL_UNIFORM_BUFFER, m_id);
    glBufferData(GL_UNIFORM_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

Stream::Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &m_id);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    glBindVertexArray(m_id);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    // Locations follow the order of the list, which has to match the locations of the shader's
    // inputs. Types other than float are normalized: unsigned bytes arrive as 0 to 1, signed ones
    // as -1 to 1.
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

Stream::~Stream() {
    glDeleteVertexArrays(1, &m_id);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void Stream::SendBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    // The vertex array remembers its index buffer, so binding it makes the second upload below
    // reach the right one. Both uploads replace the whole storage, so sizes may differ from call
    // to call.
    glBindVertexArray(m_id);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void Stream::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_id);
    // GL takes the start as an offset in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    FrameStatistics& statistics = World::Get<FrameStatistics>();
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indexCount / 3);
}

} // namespace vx::gl
