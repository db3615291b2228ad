// Shadows (alpha) and the pools of lamps (colour), flattened onto the ground.

varying vec4 vLight;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 light;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vLight = light;
}

#else

out vec4 result;

void main() { result = vLight; }

#endif
