// The passes over a whole picture: BLUR, HIGHLIGHTS, or else the finish, with or without BLOOM.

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

void main() {
#if defined BLUR
    result = Surroundings();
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
