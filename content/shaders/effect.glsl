// Particles, ribbons, decals and sprites. Colours are premultiplied, so light and smoke blend in one draw call.

varying vec2 vUv;
varying vec4 vColor;
flat varying int vShape;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float shape;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vShape = int(shape);
}

#else

// As in Renderable.h.
const int ATLAS = -1, SQUARE = 0, DOT = 1, DISC = 2, RING = 3, PUFF = 4, STAR = 5, SPLAT = 6, ZONE = 7, BEAM = 8;

uniform sampler2D atlas;
out vec4 result;

float Falling(float from, float to, float value) { return 1.0 - smoothstep(from, to, value); }

// cos(3a) and cos(5a) of the angle around the centre.
vec2 Lobes(float radius) {
    float c = vUv.x / max(radius, 0.001), c2 = c * c;
    return c * vec2(4.0 * c2 - 3.0, (16.0 * c2 - 20.0) * c2 + 5.0);
}

void main() {
    float radius = length(vUv);
    float sharpness = 1.0 / max(fwidth(vUv.x) + fwidth(vUv.y), 0.0001) * 1.5;
    float within = clamp((1.0 - radius) * sharpness, 0.0, 1.0);
    float cover = 1.0;
    float core = 0.0; // what gives light burns white in its middle

    if (vShape == DOT || vShape == BEAM) {
        cover = Falling(0.0, 1.0, radius);
        cover *= vShape == BEAM ? 2.0 - cover : 1.0;
        core = Falling(0.0, 0.4, radius);
    } else if (vShape == DISC) {
        cover = within;
    } else if (vShape == RING) {
        cover = within * smoothstep(0.68, 0.92, radius);
    } else if (vShape == ZONE) {
        cover = within * max(0.16 + 0.24 * radius * radius, clamp((radius - 0.91) * sharpness, 0.0, 1.0));
    } else if (vShape == PUFF) {
        cover = smoothstep(0.0, 0.22, 0.88 + 0.12 * abs(Lobes(radius).x) - radius);
    } else if (vShape == SPLAT) {
        cover = smoothstep(0.0, 0.3, 0.82 + dot(Lobes(radius), vec2(0.07, 0.11)) - radius);
    } else if (vShape == STAR) {
        vec2 arms = sqrt(abs(vUv));
        cover = Falling(0.8, 1.05, arms.x + arms.y);
        core = Falling(0.0, 0.45, radius);
    }

    float light = max(max(vColor.r, max(vColor.g, vColor.b)) - vColor.a, 0.0);
    result = vec4(vColor.rgb + core * light * light * 1.1, vColor.a) * cover;
    if (vShape == ATLAS) result = vColor * textureLod(atlas, vUv, 0.0);
    result = Finished(result);
}

#endif
