/*
 * Draws a grid of lit triangles with plain GL calls as a frame to compare against. The constructor
 * links the program and, if samples are asked for, makes a multisampled framebuffer; DrawFrame
 * builds the grid when needed, draws it in slices, resolves the picture into the window and reads
 * it back. The GL objects belong to the context that was current at construction, so drawing and
 * destruction need it current too. DrawFrame leaves blending on, and depth testing and culling
 * off.
 */
#include "RenderFloor.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>

namespace vx::bench {
namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 shade;
void main() {
    float light = 0.3 + 0.7 * max(dot(normal, normalize(vec3(0.3, 0.5, 0.8))), 0.0);
    shade = vec3(0.8, 0.6, 0.4) * light;
    gl_Position = vec4(position, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec3 shade;
out vec4 color;
void main() { color = vec4(shade, 1.0); })";

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail("the floor's shader does not compile");
    return shader;
}

struct Point {
    Vec3 position, normal;
};

} // namespace

// The pixel buffer holds four bytes a pixel because DrawFrame reads back RGBA: 1280 x 720 takes
// 3,686,400 bytes.
RenderFloor::RenderFloor(glm::ivec2 size, int samples)
    : m_size(size), m_samples(samples), m_pixels(static_cast<std::size_t>(size.x * size.y) * 4) {
    m_program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER),
                 fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // GL only marks an attached shader for deletion, so both last as long as the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    // Without samples m_framebuffer stays 0, which is the window itself, and DrawFrame then skips
    // the resolve.
    if (m_samples > 0) MakeTarget();
}

RenderFloor::~RenderFloor() {
    glDeleteProgram(m_program);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
    // GL ignores the name 0 here, so this also holds when MakeTarget never ran.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
}

// Quads in a grid that covers the screen once, each leaning its own way, as the faces of low-poly models do.
void RenderFloor::MakeGrid(int triangles) {
    // An odd triangle is dropped, and there is at least one quad: 101 triangles make 50 quads, and
    // 0 make one.
    const int quads = std::max(triangles / 2, 1);
    const float aspect = static_cast<float>(m_size.x) / static_cast<float>(m_size.y);
    // Columns follow the screen's shape, so that the quads come out nearly square: 50 quads at an
    // aspect of 2 make 10 columns and 5 rows. Rows round up, so the last one may be partly filled.
    const int columns = std::max(static_cast<int>(std::lround(std::sqrt(static_cast<float>(quads) * aspect))), 1);
    const int rows = (quads + columns - 1) / columns;
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < quads; ++quad) {
        const Vec2 corner{static_cast<float>(quad % columns) / static_cast<float>(columns),
                          static_cast<float>(quad / columns) / static_cast<float>(rows)};
        const Vec2 extent{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
        const Vec3 normal = Normalized(Vec3{std::sin(static_cast<float>(quad)), std::cos(static_cast<float>(quad)), 2});
        const auto base = static_cast<std::uint32_t>(points.size());
        for (const Vec2& offset : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 place = (corner + offset * extent) * 2.0f - 1.0f;
            // One depth for all four corners keeps the quad flat to the screen. Since the normal's
            // x stays below 0.45, the depth stays within about 0.23 of zero, well inside the clip
            // range.
            points.push_back({{place.x, place.y, 0.5f * normal.x}, normal});
        }
        // Both triangles run counter-clockwise on the screen, which is GL's front by default; the
        // other way round, culling would remove them.
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + index);
    }
    m_indexCount = static_cast<int>(indices.size());

    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(Point)), points.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound first, and DrawFrame then needs
    // to bind nothing else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Point), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Point), reinterpret_cast<void*>(offsetof(Point, normal)));
    glBindVertexArray(0);
}

void RenderFloor::MakeTarget() {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    const auto attach = [&](GLuint& buffer, GLenum attachment, GLenum format) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // The window has no alpha, and a multisampled picture resolves only into one of the same format.
    attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGB8);
    attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Fail("the floor's picture is incomplete");
}

// The grid is made again only when the count of triangles changes.
void RenderFloor::DrawFrame(int drawCalls, int triangles) {
    // Rounds as MakeGrid does, with six indices to a quad: 100 and 101 triangles both need 300, so
    // going from one to the other keeps the grid. At least 6 are needed and the count starts at 0,
    // so the first frame builds it.
    if (std::max(triangles / 2, 1) * 6 != m_indexCount) MakeGrid(triangles);
    drawCalls = std::max(drawCalls, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    glBindVertexArray(m_vertexArray);
    // Dividing by 3 first keeps triangles whole, and the last call takes what is left: 300 indices
    // in 7 calls make six of 42 and one of 48. With more calls than triangles this is 0, and the
    // last call draws everything.
    const int perCall = m_indexCount / 3 / drawCalls * 3;
    for (int call = 0; call < drawCalls; ++call) {
        const int first = call * perCall;
        const int count = call == drawCalls - 1 ? m_indexCount - first : perCall;
        // With an index buffer bound, the pointer argument is an offset in bytes into it.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    if (m_framebuffer != 0) {
        // GL ES cannot read pixels from a multisampled framebuffer, so the picture is resolved
        // first, between rectangles of equal size as a resolve requires.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reading into plain memory waits until the drawing is done, so a clock around DrawFrame
    // covers the drawing and not just the issuing of calls.
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    // A step that fails would leave the floor cheaper than the path it stands for.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Fail("the floor's frame failed with GL error {:#x}", error);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

} // namespace vx::bench
