// The passes over a whole picture: BLUR, BLUR_TWICE, HIGHLIGHTS, or else the finish, with or without BLOOM.

varying vec2 vUv;

#ifdef VERTEX

layout(location = 0) in vec2 uv;

void main() {
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
    vUv = uv;
}

#else

uniform sampler2D source, glow;
uniform vec2 reach;
uniform float bloom;
out vec4 result;

vec4 Surroundings() {
    vec2 other = vec2(reach.x, -reach.y);
    return 0.25 * (texture(source, vUv + reach) + texture(source, vUv - reach) + texture(source, vUv + other) +
                   texture(source, vUv - other));
}

#ifdef BLUR_TWICE
// The first two blurs, at a reach of half a pixel and then one and a half, in one pass; `reach` is the size of a pixel.
// Along each axis their weights, [1 2 1] / 4 and then [1 1 0 1 1] / 4, make [1 3 3 2 3 3 1] / 16 over seven pixels,
// which four lookups give exactly, each between two of them.
const float PLACES[4] = float[4](-2.25, -0.6, 1.5, 3.0);
const float WEIGHTS[4] = float[4](4.0 / 16.0, 5.0 / 16.0, 6.0 / 16.0, 1.0 / 16.0);

vec4 BlurredTwice() {
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            sum += WEIGHTS[x] * WEIGHTS[y] * texture(source, vUv + vec2(PLACES[x], PLACES[y]) * reach);
        }
    }
    return sum;
}
#endif

void main() {
#if defined BLUR
    result = Surroundings();
#elif defined BLUR_TWICE
    result = BlurredTwice();
#elif defined HIGHLIGHTS
    vec3 color = Surroundings().rgb;
    result = vec4(color * smoothstep(0.93, 1.0, max(color.r, max(color.g, color.b))), 1.0);
#else
    vec3 color = texture(source, vUv).rgb;
#ifdef BLOOM
    color += texture(glow, vUv).rgb * bloom * (1.0 - 0.7 * color);
#endif
    // The grading of finish.glsl, but not clamped first: the glow may carry a colour past white.
    result = vec4((finishing * vec4(color, 1.0)).rgb * Vignette(), 1.0);
#endif
}

#endif
