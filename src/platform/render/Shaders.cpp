/*
 * Holds the GLSL of each drawing pass as string constants, with no logic of its own in C++. None
 * of the strings has a #version line, which GLSL ES wants first of all, so it has to go in front
 * along with any define or shared piece. Meshes, effects and flat batches each pair a vertex
 * shader with a fragment shader. A sky is baked face by face into scaled bytes, which the sky's
 * fragment shader scales back up. The glow passes run in order: bright parts, blurs, the sum of
 * both glows, then the composite over the scene.
 */
#include "platform/render/Shaders.h"

namespace gatewake::shaders {

// The arguments of atan are swapped, x before y, so that the angle starts at the top and grows
// toward the right; the left half comes out negative and gains a whole turn. With uCutoff at 0.25,
// turns up to 0.75 stay and the upper left quarter goes. A uniform that is never set is zero in
// OpenGL, which cuts nothing.
const char* const FragmentCommon = R"(
precision highp float;
uniform float uCutoff;
// Keeps the arc of 1 - uCutoff of a turn, clockwise from the top of the texture about its centre.
void applyRadialCut(vec2 uv) {
    if (uCutoff <= 0.0) return;
    vec2 fromCentre = uv - 0.5;
    float turn = atan(fromCentre.x, fromCentre.y) / 6.2831853;
    if (turn < 0.0) turn += 1.0;
    if (turn > 1.0 - uCutoff) discard;
}
)";

// The model matrix arrives as four columns in locations 4 to 7. Positions are relative to the
// camera, so the fragment shader can take the length of the world position as the distance to the
// eye. The texture transform scales by xy and then shifts by zw: (0.5, 0.5, 0.5, 0) takes the
// corner (1, 1) to (1, 0.5). The normal is left at whatever length the matrix gives it and is
// normalised for each pixel.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
// The texture coordinate rides in the spare fourth channels of the position and the normal: each output costs every
// triangle its own setup. The tint is the instance's, the same at every corner, so it needs no interpolation.
out vec4 vPositionU;
out vec4 vNormalV;
out vec4 vColor;
flat out vec4 vTint;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec2 uv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vPositionU = vec4(world.xyz, uv.x);
    vNormalV = vec4(mat3(model) * aNormal, uv.y);
    vColor = aColor;
    vTint = aTint;
    gl_Position = uViewProjection * world;
}
)";

// The vertex alpha is no opacity: it mixes from uSecondColor at 0 to uColor at 1, and opacity
// comes from that mix, the texture and the tint. uSunDirection has to be of unit length and point
// toward the sun. A point light keeps its range in w and fades by the square, so at half its range
// a quarter is left. The arrays hold eight lights, which uPointCount must not exceed. Fog keeps
// exp(-density * distance) of the colour: a density of 0.002 at 500 units leaves about 0.37.
const char* const MeshFragment = R"(
precision highp float;
in vec4 vPositionU;
in vec4 vNormalV;
in vec4 vColor;
flat in vec4 vTint;
uniform vec4 uColor;
uniform vec4 uSecondColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec4 uFog;
uniform int uBlend;
#ifdef LIT
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uShininess;
uniform float uSpecular;
uniform int uPointCount;
uniform vec4 uPointPositions[8];
uniform vec3 uPointColors[8];
#endif
out vec4 outColor;
void main() {
    vec3 position = vPositionU.xyz;
    vec2 uv = vec2(vPositionU.w, vNormalV.w);
    applyRadialCut(uv);
    vec4 tone = mix(uSecondColor, uColor, vColor.a);
    vec4 surface = vec4(vColor.rgb, 1.0) * tone * texture(uTexture, uv) * vTint;
    vec3 color = surface.rgb;
    // One square root serves the fog's distance and the direction to the eye.
    float distanceSquared = dot(position, position);
    float inverseDistance = inversesqrt(distanceSquared);
#ifdef LIT
    vec3 n = normalize(vNormalV.xyz);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = -position * inverseDistance;
    float facing = max(dot(n, uSunDirection), 0.0);
    // The sky fills the side away from the sun, a little brighter from above, and a bounce from opposite the sun
    // gives the facets of that side different shades, so that a hull turned away keeps its shape.
    float away = max(-dot(n, uSunDirection), 0.0);
    vec3 light = uSunColor * facing + uAmbient * (0.75 + 0.25 * n.y + 0.9 * away);
    // Rim light lifts the silhouette off the dark sky: the cube of how far the surface turns from the eye.
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge;
    light += (uAmbient * 2.0 + uSunColor * 0.25) * rim;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - position;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
    vec3 halfway = normalize(uSunDirection + toEye);
    float glint = facing > 0.0 ? pow(max(dot(n, halfway), 0.0), uShininess) * uSpecular : 0.0;
    color = color * light + uSunColor * glint;
#endif
    color += uEmission * vTint.rgb;
    float fog = exp(-uFog.w * distanceSquared * inverseDistance);
    // Added light fades into the haze rather than taking its colour.
    outColor = uBlend == 2 ? vec4(color * surface.a * fog, 1.0) : vec4(mix(uFog.rgb, color, fog), surface.a);
}
)";

// A nonzero aAxis makes a ribbon, and a zero one a sprite spread along the camera's right and up.
// The ribbon widens across both its axis and the line of sight, so it faces the eye; where the
// axis points straight at the eye that cross product vanishes, and the camera's right stands in.
// The sign of aOffset.x picks the side and its size is half the width. A half width of 0.1 that
// has to be drawn at 0.4 has its alpha multiplied by sqrt(0.25), or 0.5.
const char* const EffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in vec3 aAxis;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uOrigin;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 uTextureTransform;
uniform float uPixelSize;
out vec4 vColor;
out vec2 vUv;
out float vDistance;
void main() {
    vec3 position = uOrigin + aPosition;
    vColor = aColor;
    if (dot(aAxis, aAxis) > 0.0) {
        vec3 side = cross(aAxis, position);
        float length2 = dot(side, side);
        // A ribbon narrower on screen than its least width in pixels is drawn that wide, and dimmer, so that a line
        // far off still shows its line and colour without outshining a near one.
        float own = abs(aOffset.x);
        float drawn = max(own, aOffset.y * uPixelSize * length(position));
        vColor.a *= drawn > 0.0 ? sqrt(own / drawn) : 1.0;
        position += (length2 > 1e-12 ? side * inversesqrt(length2) : uCameraRight) * sign(aOffset.x) * drawn;
    } else {
        position += uCameraRight * aOffset.x + uCameraUp * aOffset.y;
    }
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vDistance = length(position);
    gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// Unlit, with the distance interpolated from the corners instead of worked out at each pixel.
// Emission is added after the texture, so it shows where the picture is black, but alpha still
// weighs it. With uBlend at 2, a colour of 0.8 with alpha 0.5 and fog 0.5 writes 0.2 to be added;
// otherwise the colour goes halfway to the haze and alpha stays 0.5 for the blend.
const char* const EffectFragment = R"(
precision highp float;
in vec4 vColor;
in vec2 vUv;
in float vDistance;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec4 uFog;
uniform int uBlend;
out vec4 outColor;
void main() {
    applyRadialCut(vUv);
    vec4 color = vColor * uColor * texture(uTexture, vUv);
    color.rgb += uEmission;
    float fog = exp(-uFog.w * vDistance);
    outColor = uBlend == 2 ? vec4(color.rgb * color.a * fog, 1.0) : vec4(mix(uFog.rgb, color.rgb, fog), color.a);
}
)";

// vPixel carries the position from before uTransform, so a clip rectangle is compared in the
// batch's own coordinates however the batch is placed or turned.
const char* const FlatVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vPixel;
out vec2 vUv;
out vec4 vColor;
void main() {
    vPixel = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// The clip keeps its lower edges and drops its upper ones: (10, 10, 20, 20) keeps x from 10 up to
// but not including 20, so two clips that share an edge never both draw the same point. Nothing
// here branches on the texture's format, so the texture's own set-up has to supply the white of an
// alpha-only one.
const char* const FlatFragment = R"(
precision highp float;
in vec2 vPixel;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
#ifdef CLIP
uniform vec4 uClip;
#endif
out vec4 outColor;
void main() {
#ifdef CLIP
    if (vPixel.x < uClip.x || vPixel.y < uClip.y || vPixel.x >= uClip.z || vPixel.y >= uClip.w) discard;
#endif
    // An alpha-only texture reads as white with its alpha.
    outColor = vColor * texture(uTexture, vUv);
}
)";

// Needs no vertex buffer, only a draw of three vertices. Their numbers 0, 1 and 2 give the corners
// (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1) and (-1, 3); the part on the screen
// has vUv running from 0 to 1. Depth is that of the far plane, so a depth test, if one is on, must
// let equal depths pass.
const char* const FullScreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The hash depends on the lattice point alone, so the same place gives the same value and
// neighbouring cells agree on their shared corners. The curve 3f² - 2f³ is flat at both ends,
// which hides the seams between cells. The octaves' amplitudes add up to less than one: three
// reach at most 0.875 and five 0.96875, so a threshold tuned for one count shifts in effect with
// another.
const char* const NoiseCommon = R"(
precision highp float;
// Value noise on a lattice, smooth and cheap enough for a whole cube map on a software renderer.
float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Octaves at a little more than twice the frequency each, shifted so that their lattices never line up.
float fbm(vec3 p, int octaves) {
    float sum = 0.0;
    float amplitude = 0.5;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(p);
        p = p * 2.03 + vec3(1.7, 9.2, 3.1);
        amplitude *= 0.5;
    }
    return sum;
}
)";

// Faces run +x, -x, +y, -y, +z, -z, the order of OpenGL's cube maps, and an index past 4 gives the
// last. The middle of face 0 gives (1, 0, 0). The result is not of unit length, up to the square
// root of 3 at a corner: the bake normalises it, while the drawing uses it as it is to get a flat
// face. Both must use this one mapping, or the picture would no longer match its directions.
const char* const SkyFaceCommon = R"(
precision highp float;
// The direction from the centre of the sky's cube through a point of one of its faces, from the corner (0, 0).
vec3 faceDirection(int face, vec2 uv) {
    vec2 c = uv * 2.0 - 1.0;
    if (face == 0) return vec3(1.0, -c.y, -c.x);
    if (face == 1) return vec3(-1.0, -c.y, c.x);
    if (face == 2) return vec3(c.x, 1.0, c.y);
    if (face == 3) return vec3(c.x, -1.0, -c.y);
    if (face == 4) return vec3(c.x, -c.y, 1.0);
    return vec3(-c.x, -c.y, -1.0);
}
)";

// Each pixel builds up its direction's light in layers: nebula, galactic band, dust, star haze,
// then the sun, which is added after the dust and so is never darkened by it. uCoverage moves the
// thresholds of the regions: at 0.5 they begin at a noise of 0.375 and are full at 0.565. The
// sun's sizes are in degrees, and a size of 0.8 fades out between 0.64 and 0.8. In encodeSky,
// rounding the scale up keeps the stored colour within 1: a peak of 4 gets 128/255 and is stored
// as about 0.996. Alpha is that scale, so blending must be off.
const char* const SkyBakeFragment = R"(
precision highp float;
in vec2 vUv;
uniform int uFace;
uniform vec3 uHues[3];
uniform int uHueCount;
uniform float uCoverage;
uniform float uBrightness;
uniform float uDust;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform float uHaloSize;
uniform vec3 uSeed;
uniform vec3 uBandNormal;
out vec4 outColor;

// The faces have a byte a channel, and their alpha scales the colour up to eight times white, for the sun and its
// corona. Below half of white, where nearly all of a sky lies, the scale stays at its least, so that the colours
// keep steps finer than the screen's and filter between texels exactly as plain colours would.
vec4 encodeSky(vec3 color) {
    color = max(color, vec3(0.0));
    float peak = max(max(color.r, color.g), color.b);
    float scale = max(ceil(min(peak / 8.0, 1.0) * 255.0), 16.0) / 255.0;
    return vec4(color / (scale * 8.0), scale);
}

// Faint stars too many to draw as points, baked in; more of them along the galaxy's band.
float starHaze(vec3 d, float band) {
    vec3 cell = floor(d * 420.0 + uSeed);
    float h = hash(cell);
    float threshold = 0.993 - band * 0.012;
    return h > threshold ? (h - threshold) / (1.0 - threshold) * 0.09 : 0.0;
}

void main() {
    vec3 d = normalize(faceDirection(uFace, vUv));
    vec3 p = d * 2.2 + uSeed;
    // The nebula gathers in a few regions of the sky, so that much of it stays dark behind the ships.
    float region = smoothstep(0.5 - uCoverage * 0.25, 0.64 - uCoverage * 0.15, fbm(d * 1.3 + uSeed.zxy, 3));
    // Domain warping gives the nebula its wisps.
    vec3 warp = vec3(fbm(p, 3), fbm(p + vec3(5.2, 1.3, 2.8), 3), fbm(p + vec3(1.7, 9.2, 4.4), 3));
    float cloud = fbm(p + warp * 1.8, 5);
    float density = smoothstep(0.28, 0.78, cloud) * region;
    float hueMix = fbm(p * 0.7 + warp * 1.3, 3);
    vec3 hue = mix(uHues[0], uHues[1], smoothstep(0.35, 0.6, hueMix));
    if (uHueCount > 2) hue = mix(hue, uHues[2], smoothstep(0.48, 0.7, fbm(p * 1.3 - warp, 3)));
    // Dark lanes of dust cut through the glow: thin ridges of warped noise, darkest where they fold.
    float ridge = 1.0 - abs(fbm(p * 1.9 + warp * 2.4, 4) * 2.0 - 1.0);
    float lanes = smoothstep(0.55, 0.9, ridge) * smoothstep(0.2, 0.5, fbm(p * 0.9 - warp, 2));
    float absorb = 1.0 - uDust * lanes;
    // Faint veils everywhere in the region, brighter filaments, and cores that burn toward white.
    vec3 glow = hue * (density * 0.3 + density * density * 1.1) + mix(hue, vec3(1.0), 0.4) * pow(density, 4.0) * 0.7;
    // A soft shoulder on the brightness, not on each channel, keeps the brightest clouds from burning out flat and
    // keeps their hue.
    glow = glow / (1.0 + dot(glow, vec3(0.3, 0.5, 0.2)) * 0.8);
    vec3 color = glow * uBrightness * 1.15;
    // A faint band of the galaxy, mottled and crossed by the same dust.
    float across = dot(d, uBandNormal);
    float band = exp(-across * across * 22.0) * (0.4 + 1.0 * fbm(d * 9.0 + uSeed, 3));
    color += mix(vec3(0.85, 0.8, 0.75), hue, 0.3) * band * 0.05 * uBrightness;
    color = color * absorb + hue * 0.01 * (0.5 + region);
    color += vec3(0.9, 0.92, 1.0) * starHaze(d, band) * absorb;
    float angle = degrees(acos(clamp(dot(d, uSunDirection), -1.0, 1.0)));
    float halo = exp(-angle / max(uHaloSize * 0.35, 1e-3));
    float corona = exp(-angle / max(uHaloSize * 0.06, 1e-3));
    float disc = 1.0 - smoothstep(uSunSize * 0.8, uSunSize, angle);
    color += uSunColor * (halo * 0.45 + corona * 0.9) + uSunColor * disc * 4.0;
    outColor = encodeSky(color);
}
)";

// Drawn as six vertices without a buffer, once for each face. The corners of a face lie 1.73 times
// as far off as its middle, so with uDistance at 10 the far plane has to be beyond about 17.3, or
// corners are clipped away.
const char* const SkyVertex = R"(
uniform mat4 uViewProjection;
uniform int uFace;
uniform float uDistance;
out vec2 vUv;
const vec2 corners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 1.0),
                                vec2(0.0, 1.0));
void main() {
    // One face of a cube about the camera, as two triangles; a point on it shows the texel that was baked for its
    // direction, and the face's picture is interpolated across it as any plane's is.
    vUv = corners[gl_VertexID];
    gl_Position = uViewProjection * vec4(faceDirection(uFace, vUv) * uDistance, 1.0);
}
)";

// Undoes encodeSky: a full channel with alpha 16/255 comes out at about 0.5, and with alpha 1 at
// 8. Values above 1 last only in a target that can hold them; one with a byte a channel would cut
// them to white before the bright pass reads them. The factor 8 has to match the bake's.
const char* const SkyFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSky;
out vec4 outColor;
void main() {
    // The bake keeps the colour scaled down by eight times its alpha.
    vec4 texel = texture(uSky, vUv);
    outColor = vec4(texel.rgb * texel.a * 8.0, 1.0);
}
)";

// The alpha is the star's size: 1 at a uPointScale of 2 gives five pixels, and anything under one
// pixel is raised to one. Writing w as the depth as well puts stars at exactly 1 after the
// division, so the depth test has to accept a depth equal to the cleared one, and the near plane
// cuts off no star in front of the camera.
const char* const StarVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uPointScale;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_PointSize = max(1.0, aColor.a * 2.5 * uPointScale);
    vec4 position = uViewProjection * vec4(aDirection, 1.0);
    // On the far plane, behind everything.
    gl_Position = position.xyww;
}
)";

// Brightness falls with the square of the distance from the point's centre: 0.75 is left halfway
// to the edge, and the corners clamp to black. The alpha is fixed at 1, so that black disappears
// only if stars are added to what is behind them.
const char* const StarFragment = R"(
precision highp float;
in vec4 vColor;
out vec4 outColor;
void main() {
    vec2 c = gl_PointCoord * 2.0 - 1.0;
    float fade = clamp(1.0 - dot(c, c), 0.0, 1.0);
    outColor = vec4(vColor.rgb * fade, 1.0);
}
)";

// The colour is scaled as a whole, which keeps its hue. With a threshold of 1 and a ceiling of 2,
// a pixel of (4, 2, 0) is 3 over, is held to 2 and spills (2, 1, 0); four such reads are written
// as (1, 0.5, 0). uCeiling has to be above zero, since the result is divided by it.
const char* const BrightFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
uniform float uCeiling;
out vec4 outColor;
// However much light piles up in a pixel, it spills no more than the ceiling, so that a glare stays a glow.
vec3 spill(vec2 uv) {
    vec3 color = texture(uSource, uv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * clamp(brightness - uThreshold, 0.0, uCeiling) / max(brightness, 1e-4);
}
void main() {
    // At a quarter of the source's size, a texel's step either way from the centre is the corner of four source
    // texels, so that each filtered read is their mean: what spills from the source's pixels two by two, averaged,
    // and kept as a share of the ceiling, so that bytes hold it.
    outColor = vec4((spill(vUv - uTexel) + spill(vUv + vec2(uTexel.x, -uTexel.y)) + spill(vUv + vec2(-uTexel.x, uTexel.y)) +
                     spill(vUv + uTexel)) * (0.25 / uCeiling), 1.0);
}
)";

const char* const BlurFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 outColor;
void main() {
    // Nine taps of a Gaussian in five reads, between texels.
    vec3 sum = texture(uSource, vUv).rgb * 0.2270270;
    sum += (texture(uSource, vUv + uStep * 1.3846154).rgb + texture(uSource, vUv - uStep * 1.3846154).rgb) * 0.3162162;
    sum += (texture(uSource, vUv + uStep * 3.2307692).rgb + texture(uSource, vUv - uStep * 3.2307692).rgb) * 0.0702703;
    outColor = vec4(sum, 1.0);
}
)";

// uStep is one texel of the target, two of the source. The paired reads of BlurFragment would not
// do here: at 1.38 steps a read would fall off the corners and no longer weigh its four texels
// equally. So all nine taps are read, with weights that add up to 1, and the source must be
// filtered linearly.
const char* const HalvingBlurFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 outColor;
const float weights[5] = float[5](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
void main() {
    // The nine taps of the Gaussian one at each of this target's texels: the source is twice this size, so that each
    // read lies at the corner of four of its texels and is their mean, what the source halved would hold there.
    vec3 sum = texture(uSource, vUv).rgb * weights[0];
    for (int i = 1; i < 5; ++i)
        sum += (texture(uSource, vUv + uStep * float(i)).rgb + texture(uSource, vUv - uStep * float(i)).rgb) * weights[i];
    outColor = vec4(sum, 1.0);
}
)";

// Both glows come in as shares of the ceiling. With a ceiling of 2 and a strength of 0.5 the two
// add up to at most 2, so uScale is 0.5 and two full glows write exactly 1. uWide is read with
// filtering, so its size may differ from the target's.
const char* const GlowFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uNear;
uniform sampler2D uWide;
// The ceiling times the strength over the most glow that the two can add up to, so that bytes keep all of it.
uniform float uScale;
out vec4 outColor;
void main() {
    // The near glow is this target's own size: its texel needs no filtering.
    vec3 near = texelFetch(uNear, ivec2(gl_FragCoord.xy), 0).rgb;
    outColor = vec4((near + texture(uWide, vUv).rgb) * uScale, 1.0);
}
)";

// uMostGlow undoes the division within GlowFragment's uScale, so the two must be set from the same
// figures. gl_FragCoord counts from the corner of the target, so the viewport has to start there
// for the scene to line up. Nothing compresses the sum: a target of bytes cuts it at 1.
const char* const CompositeFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform float uMostGlow;
out vec4 outColor;
void main() {
    // The scene is the screen's own size: its texel needs no filtering.
    vec3 scene = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
    outColor = vec4(scene + texture(uGlow, vUv).rgb * uMostGlow, 1.0);
}
)";

} // namespace gatewake::shaders
