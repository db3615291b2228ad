// The surfaces of models. One FINISH_ and one PATTERN_ name is defined; see DrawList.h for the vertices.

#if defined FINISH_Additive || defined FINISH_Shield || defined FINISH_Ripple
#define UNLIT
#endif

uniform vec3 toSun, sunLight, skyLight, bounceLight, rimLight;

// Low-poly faces are flat, so their light hardly changes across them: a lit surface is lit at its corners, and a pixel
// only picks between the lit colours of the surface and of its pattern.
#if !defined FINISH_Ground && !defined UNLIT
#define LIT_AT_CORNERS
#endif

varying vec3 vColor;
#ifdef FINISH_Ground
varying vec3 vSun, vAmbient; // the ground fills the screen, so all that can be is worked out at its corners
#else
varying float vAmount;
#endif
#ifdef UNLIT
varying vec3 vNormal, vToEye;
#endif
#ifndef PATTERN_None
varying vec3 vPatternColor;
varying vec3 vCell; // z: the width of a pixel, in cells
#endif
#ifdef FINISH_Dissolving
varying vec3 vPosition;
#endif
#ifdef FINISH_Ripple
varying vec4 vRipple;
#endif

vec3 Ambient(vec3 normal) { return mix(bounceLight, skyLight, normal.y * 0.5 + 0.5); }
vec3 Sunshine(vec3 normal) { return sunLight * smoothstep(-0.25, 0.95, dot(normal, toSun)); }

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 detail;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 pixelSize;
uniform int lampCount;
uniform vec4 lampPlaces[MAX_LAMPS]; // w: range
uniform vec4 lampLights[MAX_LAMPS];

const float LARGEST_PATTERN = 255.0 / 16.0;
const float RIPPLE_REACH = 4.0;

vec3 Lamps() {
    vec3 light = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 way = lampPlaces[i].xyz - position;
        float far = length(way) + 0.001;
        float reach = max(1.0 - far / lampPlaces[i].w, 0.0);
        light += lampLights[i].rgb * reach * (0.45 + 0.45 * dot(normal.xyz, way / far));
    }
    return light;
}

#ifdef LIT_AT_CORNERS
// What a lit surface shows is its colour times a scale plus an offset, both of which depend on the light alone.
void Light(out vec3 scale, out vec3 offset) {
    vec3 facing = normalize(normal.xyz), toEye = normalize(eye - position);
    float rim = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
    float nearFloor = 1.0 - 0.22 * clamp(1.0 - position.y * 0.9, 0.0, 1.0) * (1.0 - max(facing.y, 0.0));
    float gleam = max(dot(facing, normalize(toSun + 0.3 * toEye)) * 12.0 - 11.0, 0.0);
    vec3 lit = (Ambient(facing) + Sunshine(facing)) * nearFloor + Lamps();
    vec3 shine = rimLight * rim * rim * rim * (0.35 + 0.65 * max(facing.y, 0.0)) + sunLight * 0.3 * gleam * gleam;
    scale = mix(lit, vec3(1.12), color.a);
    offset = mix(shine, vec3(0.16 * (1.0 - rim) * (1.0 - rim)), color.a);
}
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vColor = color.rgb;
#ifdef FINISH_Ground
    vSun = Sunshine(normal.xyz) * (1.0 - color.a);
    vAmbient = mix(Ambient(normal.xyz), vec3(1.0), color.a);
#else
    vAmount = normal.w;
#endif
#ifdef LIT_AT_CORNERS
    vec3 scale, offset;
    Light(scale, offset);
    vColor = Graded(color.rgb * scale + offset, 1.0);
#endif
#ifdef UNLIT
    vNormal = normal.xyz;
    vToEye = normalize(eye - position);
#endif
#ifndef PATTERN_None
    vec3 facing = abs(normal.xyz);
    vec2 plane = facing.y > 0.5 ? position.xz : facing.x > facing.z ? position.zy : position.xy;
    vCell = vec3(plane, max(abs(gl_Position.w), 1.0) * pixelSize.y) / max(detail.a * LARGEST_PATTERN, 0.01);
#ifdef LIT_AT_CORNERS
    vPatternColor = Graded(detail.rgb * scale + offset, 1.0);
#else
    vPatternColor = detail.rgb;
#endif
#endif
#ifdef FINISH_Dissolving
    vPosition = position;
#endif
#ifdef FINISH_Ripple
    vRipple = vec4((detail.xyz * 2.0 - 1.0) * RIPPLE_REACH, detail.w);
#endif
}

#else

uniform sampler2D groundLight;
uniform vec2 pixelSize;
out vec4 result;

const vec3 SHADE = vec3(0.06, 0.1, -0.08); // what a shadow takes of the ambient light, leaving it cool
const vec3 EMBER = vec3(1.0, 0.5, 0.12);

#ifndef PATTERN_None
float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 17.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

// Where `depth` is above zero, with an edge one pixel wide.
float Inside(float depth) { return clamp(depth / vCell.z + 0.5, 0.0, 1.0); }

float Seam(vec2 cell, vec2 stretch) {
    vec2 toEdge = (0.5 - abs(fract(cell) - 0.5)) * stretch;
    return Inside(0.018 - min(toEdge.x, toEdge.y));
}

// How much of the pattern's colour shows.
float Pattern(vec2 cell) {
#if defined PATTERN_Checker
    vec2 wave = abs(fract(cell * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
    return Inside(sign(wave.x * wave.y) * min(abs(wave.x), abs(wave.y)));
#elif defined PATTERN_Tiles
    return max(Seam(cell, vec2(1.0)) * 1.3, Hash(floor(cell)) * 0.55);
#elif defined PATTERN_Bricks
    cell.y *= 2.0;
    cell.x += floor(cell.y) * 0.5;
    return max(Seam(cell, vec2(1.0, 0.5)) * 1.3, Hash(floor(cell)) * 0.55);
#elif defined PATTERN_Plates
    float rivet = Inside(0.032 - length(abs(fract(cell) - 0.5) - 0.39));
    return max(max(Seam(cell, vec2(1.0)), rivet) * 1.3, Hash(floor(cell)) * 0.4);
#elif defined PATTERN_Stripes
    return Inside((abs(fract(cell.x + cell.y) - 0.5) - 0.25) * 0.7);
#else
    vec2 corner = floor(cell), t = smoothstep(0.0, 1.0, cell - corner);
    float noise = mix(mix(Hash(corner), Hash(corner + vec2(1, 0)), t.x),
                      mix(Hash(corner + vec2(0, 1)), Hash(corner + 1.0), t.x), t.y);
    return 0.5 * (Inside(noise - 0.42) + Inside(noise - 0.66));
#endif
}
#endif

vec3 Albedo() {
#ifdef PATTERN_None
    return vColor;
#else
    return mix(vColor, vPatternColor, Pattern(vCell.xy));
#endif
}

#if defined FINISH_Ground

void main() {
    vec4 fallen = texture(groundLight, gl_FragCoord.xy * pixelSize);
    vec3 lamps = fallen.rgb * fallen.rgb;
    vec3 light = vAmbient * (1.0 - SHADE * fallen.a) + vSun * (1.0 - 0.8 * fallen.a);
    result = Finished(vec4(Albedo() * (light + 0.3 * lamps) + 0.25 * lamps, 1.0));
}

#elif defined UNLIT

void main() {
    float facing = clamp(dot(normalize(vNormal), vToEye), 0.0, 1.0);
#if defined FINISH_Additive
    result = Finished(vec4(Albedo() * facing * facing, 0.0) * vAmount);
#elif defined FINISH_Shield
    float rim = (1.0 - facing) * (1.0 - facing);
    float glint = smoothstep(0.975, 0.99, dot(normalize(vNormal), normalize(toSun)));
    result = Finished((vec4(Albedo(), 0.85) * (0.2 + 0.95 * rim) + vec4(vec3(0.45 * rim * rim * rim + 0.25 * glint), 0.0)) *
                      vAmount);
#else
    float behindFront = sqrt(vRipple.w) - length(vRipple.xyz);
    float wave = smoothstep(-0.06, 0.0, behindFront) * (1.0 - 0.85 * smoothstep(0.0, 0.35, behindFront));
    result = Finished(vec4(Albedo() + 0.15, 0.6) * wave * (1.0 - vRipple.w) * vAmount);
#endif
}

#else

void main() {
    vec3 color = Albedo();
#if defined FINISH_Dissolving
    vec3 waves = sin(vPosition * 7.0 + 1.7 * sin(vPosition.yzx * 5.0));
    float left = 0.5 + (waves.x + waves.y + waves.z) * 0.16 - (vAmount * 1.15 - 0.15);
    if (left < 0.0) discard;
    vec3 burning = Graded(mix(vec3(1.0, 0.95, 0.7), EMBER, smoothstep(0.02, 0.07, left)), 1.0);
    color = mix(burning, color, smoothstep(0.09, 0.15, left));
#endif
    result = vec4(color * Vignette(), 1.0); // graded at the corners
#ifdef FINISH_SeeThrough
    result *= vAmount;
#endif
}

#endif
#endif
