// The interface: premultiplied pictures times premultiplied colours. Outlines, masks, fills and glints are all in the
// pictures or in the triangles, which keeps the cost of a pixel to one lookup.

varying vec2 v_uv;
varying vec4 v_color;

#ifdef VERTEX

layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_color = a_color;
}

#else

uniform sampler2D u_picture;
out vec4 o_color;

void main() { o_color = Finished(texture(u_picture, v_uv) * v_color); }

#endif
