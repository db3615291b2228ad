// The post-processing of the main camera's picture, where it is done while drawing: each premultiplied colour is mapped
// by `finishing`, then darkened towards the corners. It changes nothing anywhere else.
layout(std140) uniform Finish {
    mat4 finishing;  // of (rgb, alpha), into rgb
    vec4 vignetting; // xy: the size of a pixel, as a share of the picture; z: how dark the corners get
};

// Of a colour as the picture would hold it, so clamped as its bytes are.
vec3 Graded(vec3 color, float alpha) { return (finishing * vec4(clamp(color, 0.0, 1.0), alpha)).rgb; }

#ifndef VERTEX
float Vignette() {
    vec2 offCenter = gl_FragCoord.xy * vignetting.xy - 0.5;
    return 1.0 - vignetting.z * dot(offCenter, offCenter);
}

vec4 Finished(vec4 color) { return vec4(Graded(color.rgb, color.a) * Vignette(), color.a); }
#endif
