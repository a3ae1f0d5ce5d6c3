/*
 * Holds the GLSL text for four vertex and fragment program pairs: lit, unlit, sky and depth only.
 * Within a pair, each fragment input must match a vertex output in name and type, or the program
 * fails to link. The two surface fragment shaders are joined at start-up from a head, the shared
 * fog block and a main function; the rest are plain literals. The include also matters for
 * linkage: its extern declarations make these const pointers visible to other translation units,
 * where a namespace-scope const would otherwise stay internal.
 */
#include "engine/render/gl/GlShaderSources.h"

#include <string>

namespace engine::gl {
namespace {

// Distance fog shared by the lit and the unlit programs: linear (start, end), exponential and
// squared exponential (density); mode 0 is no fog.
const char* const kFog = R"(
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogParams;
uniform vec3 uFogColor;

vec3 ApplyFog(vec3 color) {
    if (uFogMode == 0) {
        return color;
    }
    float distance = length(uCameraPosition - vWorldPosition);
    float keep;
    if (uFogMode == 1) {
        keep = clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    } else if (uFogMode == 2) {
        keep = exp(-uFogParams.z * distance);
    } else {
        float f = uFogParams.z * distance;
        keep = exp(-f * f);
    }
    return mix(uFogColor, color, keep);
}
)";

}  // namespace

// Attribute locations are a contract with the vertex layout: 0 position, 1 normal, 2 colour, 3 UV.
// uMainTexST scales by xy, then offsets by zw, so a UV of 0.5 with scale 2 and offset 0.25 gives
// 1.25. The fragment shader tests the divided shadow position against 0 to 1, so uShadowMatrix
// must already include the mapping from clip range to texture range.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uMainTexST;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadowPosition;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vShadowPosition = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

const std::string kLitFragmentSource = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadowPosition;
layout(location = 0) out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uSecondaryColor;
uniform vec4 uEmission;
uniform float uGlossiness;
uniform sampler2D uMainTex;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uPointLightCount;
uniform vec4 uPointLights[4];
uniform vec3 uPointColors[4];
uniform int uShadowsOn;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowBias;
)" + std::string(kFog) + R"(
float ShadowFactor(vec3 normal) {
    if (uShadowsOn == 0) {
        return 1.0;
    }
    vec3 p = vShadowPosition.xyz / vShadowPosition.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float facing = clamp(dot(normal, -uSunDirection), 0.0, 1.0);
    float depth = p.z - uShadowBias * (1.0 + 3.0 * (1.0 - facing));
    float lit = 0.0;
    vec2 d = vec2(uShadowTexel * 0.75);
    lit += texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), depth));
    lit += texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), depth));
    return mix(1.0, lit * 0.25, uShadowStrength);
}

void main() {
    vec4 texel = texture(uMainTex, vUv);
    vec3 tint = vColor.a > 0.75 ? uColor.rgb : (vColor.a > 0.25 ? uSecondaryColor.rgb : vec3(1.0));
    vec3 albedo = vColor.rgb * tint * texel.rgb;
    float alpha = uColor.a * texel.a;
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) {
        normal = -normal;
    }
    vec3 toLight = -uSunDirection;
    float diffuse = max(dot(normal, toLight), 0.0);
    float shadow = diffuse > 0.0 ? ShadowFactor(normal) : 1.0;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toLight + toCamera);
    float shine = mix(8.0, 96.0, uGlossiness);
    float specular = pow(max(dot(normal, halfway), 0.0), shine) * uGlossiness * 0.6 * step(0.0, dot(normal, toLight));
    vec3 color = albedo * (ambient + uSunColor * diffuse * shadow) + uSunColor * specular * shadow;
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointLightCount) {
            break;
        }
        vec3 toPoint = uPointLights[i].xyz - vWorldPosition;
        float distance = length(toPoint);
        float fade = clamp(1.0 - distance / uPointLights[i].w, 0.0, 1.0);
        color += albedo * uPointColors[i] * max(dot(normal, toPoint / max(distance, 1e-4)), 0.0) * fade * fade;
    }
    color += uEmission.rgb;
    fragColor = vec4(ApplyFog(color), alpha);
}
)";

// Skips location 1 so that the other attributes keep the same slots as in the lit program.
const char* const kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uMainTexST;
out vec3 vWorldPosition;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vColor = aColor;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    gl_Position = uViewProjection * world;
}
)";

// With uScreenSpace at 1 the UV comes from the pixel's place in the viewport, ignoring mesh UVs
// and uMainTexST: x 500 in a viewport starting at 100 and 800 wide gives 0.5. Here vertex alpha
// does multiply into the opacity. Emission is added before fog, so it fades with distance too.
const std::string kUnlitFragmentSource = R"(
in vec3 vWorldPosition;
in vec4 vColor;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uMainTex;
uniform int uScreenSpace;
uniform vec4 uViewport;
)" + std::string(kFog) + R"(
void main() {
    vec2 uv = uScreenSpace == 1 ? (gl_FragCoord.xy - uViewport.xy) / uViewport.zw : vUv;
    vec4 color = texture(uMainTex, uv) * uColor * vColor;
    color.rgb += uEmission.rgb;
    color.rgb = ApplyFog(color.rgb);
    fragColor = color;
}
)";

// Must stay below both strings: initialisation runs top to bottom within a translation unit, and
// c_str() needs a constructed string. The pointers stay valid because the strings are const and
// live until exit.
const char* const kLitFragment = kLitFragmentSource.c_str();
const char* const kUnlitFragment = kUnlitFragmentSource.c_str();

// One triangle over the whole view at the far plane; the sky colour comes from the direction
// through each pixel.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Unprojecting the pixel at the near and far planes and subtracting gives the view ray without
// needing the camera position. Splitting on the sign of up keeps the base of pow non-negative, and
// both halves meet at uHorizonColor. uSunSize is measured in cosine, not angle, and must be above
// zero for smoothstep: 0.01 starts the disc at 0.99 and fills it at 0.994.
const char* const kSkyFragment = R"(
in vec2 vNdc;
layout(location = 0) out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uBottomColor;
uniform float uExponent;
uniform float uSunSize;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uHorizonColor, uTopColor, pow(up, uExponent))
                           : mix(uHorizonColor, uBottomColor, pow(-up, uExponent * 0.5));
    float toSun = dot(direction, -uSunDirection);
    float disc = smoothstep(1.0 - uSunSize, 1.0 - uSunSize * 0.6, toSun);
    float glow = pow(max(toSun, 0.0), 64.0) * 0.35;
    color += uSunColor * (disc + glow);
    fragColor = vec4(color, 1.0);
}
)";

// Reads position alone and applies the matrices in the same order as the lit and unlit programs.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Depth comes from rasterisation; the constant white carries no information. No texture is
// sampled, so transparent texels still write depth.
const char* const kDepthFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

}  // namespace engine::gl
