/*
 * Draws planets by tracing a sphere for each pixel of a camera-facing square, with noise painting
 * the surface and a second pass adding the glow of the air; rings are flat squares shaded the same
 * way. DrawPlanets gathers the enabled planets relative to the camera, sorts them far to near and
 * gives each its body, air and ring passes. The passes take their programs from one shared object
 * that links them on first use and is emptied by a static reset. The shaders treat the camera as
 * the origin, so the view-projection matrix must expect camera-relative points. WarmUpPlanets
 * walks through the same programs and blend states, one per step.
 */
#include "platform/core/StaticReset.h"
#include "platform/render/GpuData.h"
#include "platform/render/Material.h"
#include "platform/render/Planet.h"
#include "platform/render/PlanetDraw.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Transform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {

namespace {

/// The quad round a planet reaches a little past its outline, so that the edge of the air is never cut.
constexpr double QuadMargin = 1.05;
// Must equal the size of `uColors` in PlanetFragment, since setSurface uploads this many entries
// every time.
constexpr int MaxColors = 4;

// The planet's quad faces the camera; `vRay` is the point of the quad relative to the camera, so that each pixel knows
// its ray. Corners come from the vertex number, as a strip of four.
const char* const PlanetVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uHalfSize;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vRay = uCentre + (uRight * corner.x + uUp * corner.y) * uHalfSize;
    gl_Position = uViewProjection * vec4(vRay, 1.0);
}
)";

// One source serves every body and, with HALO defined, the air. The camera sits at the origin, so
// body() solves for the nearer crossing of ray and sphere: with the centre 10 ahead and a radius
// of 2, b is -10, c is 96, disc is 4 and the hit lies at 8. It writes the depth of that hit rather
// than of the flat square, so that other geometry meets a round surface. tone() repeats the last
// colour when a planet has fewer than four: with two, tone(3) gives the second. ringDensity must
// stay the same as in RingFragment, or the shadow on the planet stops matching the ring.
const char* const PlanetFragment = R"(
in vec3 vRay;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uRadius;
uniform mat3 uToPlanet;
uniform vec3 uColors[4];
uniform int uColorCount;
uniform float uSeaLevel;
uniform float uDetail;
uniform float uIceCaps;
uniform float uClouds;
uniform vec3 uAtmosphere;
uniform float uThickness;
uniform vec3 uRingNormal;
uniform vec2 uRing;
uniform vec4 uRingColor;
uniform vec3 uSeed;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 outColor;

vec3 tone(int i) { return uColors[min(i, uColorCount - 1)]; }

// The ring's bands: a few sharp gaps over a grain of fine rings.
float ringDensity(float r) {
    if (r < uRing.x || r > uRing.y) return 0.0;
    float across = (r - uRing.x) / max(uRing.y - uRing.x, 1e-3);
    float grain = fbm(vec3(r * 14.0, uSeed.x, uSeed.y), 4);
    float gaps = smoothstep(0.25, 0.45, fbm(vec3(r * 3.0, uSeed.z, 1.0), 2));
    float edges = smoothstep(0.0, 0.08, across) * smoothstep(1.0, 0.85, across);
    return clamp(grain * 1.6 - 0.3, 0.0, 1.0) * gaps * edges;
}

vec3 continents(vec3 p, float h, out float wet) {
    float sea = 0.5 + (uSeaLevel - 0.5) * 0.3;
    wet = 1.0 - smoothstep(sea - 0.005, sea + 0.005, h);
    vec3 water = mix(tone(0) * 0.55, tone(0), smoothstep(sea - 0.15, sea, h));
    vec3 land = mix(tone(1), tone(2), smoothstep(sea + 0.02, sea + 0.16, h));
    land = mix(land, tone(3), smoothstep(sea + 0.17, sea + 0.25, h));
    return mix(land, water, wet);
}

vec3 bands(vec3 p, vec3 q) {
    // Belts run along the latitude, bent by eddies that stretch along it.
    float eddy = fbm(q * vec3(1.0, 4.0, 1.0) * 1.5, 4);
    float v = p.y * uDetail * 2.2 + eddy * 1.4;
    float belt = 0.5 + 0.5 * sin(v * 6.2831853);
    float pick = fract(v * 0.31 + uSeed.x);
    vec3 a = tone(int(pick * float(uColorCount)) % uColorCount);
    vec3 b = tone((int(pick * float(uColorCount)) + 1) % uColorCount);
    vec3 color = mix(a, b, smoothstep(0.2, 0.8, belt));
    return color * (0.85 + 0.3 * fbm(q * 6.0, 3));
}

vec3 ice(vec3 q, float h) {
    float crack = 1.0 - abs(noise(q * 3.0) * 2.0 - 1.0);
    float fine = 1.0 - abs(noise(q * 9.0 + 3.1) * 2.0 - 1.0);
    vec3 color = mix(tone(0), tone(1), smoothstep(0.4, 0.65, h + uSeaLevel * 0.2));
    return mix(color, tone(2), pow(crack, 14.0) * 0.8 + pow(fine, 20.0) * 0.5);
}

// Pits in some cells of a lattice, each placed and sized at random within its cell, with a brighter rim.
float craters(vec3 q, float scale, float chance) {
    vec3 cell = floor(q * scale);
    if (hash(cell) < 1.0 - chance) return 0.0;
    float size = 0.12 + 0.22 * hash(cell + 7.0);
    vec3 offset = (vec3(hash(cell + 1.3), hash(cell + 2.7), hash(cell + 4.1)) - 0.5) * (1.0 - 2.0 * size);
    float r = length(fract(q * scale) - 0.5 - offset) / size;
    return -(1.0 - smoothstep(0.55, 1.0, r)) * 0.3 + exp(-(r - 1.0) * (r - 1.0) * 25.0) * 0.22;
}

vec3 barren(vec3 q, float h) {
    vec3 color = mix(tone(0), tone(1), smoothstep(0.3, 0.7, h + (uSeaLevel - 0.5) * 0.3));
    float relief = craters(q, 2.2, 0.45) + craters(q + 3.3, 5.5, 0.5) * 0.8 + craters(q + 8.1, 12.0, 0.5) * 0.5;
    return color * (1.0 + relief);
}

float depthOf(vec3 point) {
    vec4 clip = uViewProjection * vec4(point, 1.0);
    return clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
}

void body(vec3 ray) {
    vec3 oc = -uCentre;
    float b = dot(oc, ray);
    float c = dot(oc, oc) - uRadius * uRadius;
    float disc = b * b - c;
    if (disc < 0.0) discard;
    vec3 hit = ray * (-b - sqrt(disc));
    vec3 n = normalize(hit - uCentre);
    vec3 p = uToPlanet * n;
    vec3 q = p * uDetail + uSeed;
    // Each face works out only the noise it needs, and clouds and caps only where there are any: a planet that fills
    // the screen must not cost a frame on a software renderer. Each face is a program of its own, since a software
    // renderer may run every side of a branch.
    vec3 warp = vec3(fbm(q, 2), fbm(q + 4.7, 2), fbm(q + 9.1, 2)) - 0.5;
    float wet = 0.0;
#if SURFACE == 1
    float h = 0.5;
    vec3 color = bands(p, q + warp * 0.5);
#else
    float h = fbm(q + warp * 1.2, 5);
#if SURFACE == 0
    vec3 color = continents(p, h, wet);
#elif SURFACE == 2
    vec3 color = ice(q + warp, h);
#else
    vec3 color = barren(q + warp * 0.3, h);
#endif
#endif
    if (uIceCaps > 0.0) {
        float cap = smoothstep(1.0 - uIceCaps, 1.0 - uIceCaps + 0.06, abs(p.y) + (h - 0.5) * 0.25);
        color = mix(color, vec3(0.92, 0.95, 1.0), cap);
    }
    float cloud = 0.0;
    if (uClouds > 0.0) {
        cloud = smoothstep(1.0 - uClouds, 1.0 - uClouds * 0.5, fbm(q * 1.6 + warp * 3.0 + 11.0, 4) + 0.1);
        color = mix(color, vec3(0.95), cloud * 0.9);
    }
    float facing = dot(n, uSunDirection);
    // A soft terminator: the light wraps a little past the edge of the day.
    float day = smoothstep(-0.12, 0.45, facing);
    vec3 toEye = -normalize(hit);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    // Sunlight through the air reddens near the terminator.
    vec3 sunlight = uSunColor * mix(vec3(1.0), vec3(1.0, 0.62, 0.42), uThickness > 0.0 ? (1.0 - smoothstep(0.0, 0.35, facing)) * 0.6 : 0.0);
    if (uRing.y > uRing.x) {
        float t = -dot(hit - uCentre, uRingNormal) / dot(uSunDirection, uRingNormal);
        if (t > 0.0) day *= 1.0 - ringDensity(length(hit + uSunDirection * t - uCentre) / uRadius) * uRingColor.a * 0.8;
    }
    vec3 lit = color * (sunlight * day + uAmbient * 0.6);
    vec3 halfway = normalize(uSunDirection + toEye);
    lit += uSunColor * wet * (1.0 - cloud) * pow(max(dot(n, halfway), 0.0), 60.0) * 0.5 * day;
    lit += uAtmosphere * pow(edge, 3.0) * smoothstep(-0.25, 0.5, facing) * min(uThickness * 20.0, 1.0) * 0.9;
    outColor = vec4(lit, 1.0);
    gl_FragDepth = depthOf(hit);
}

void halo(vec3 ray) {
    float along = dot(uCentre, ray);
    if (along <= 0.0 || uThickness <= 0.0) discard;
    float miss = sqrt(max(dot(uCentre, uCentre) - along * along, 0.0)) / uRadius;
    if (miss < 1.0 || miss > 1.0 + uThickness) discard;
    float height = (miss - 1.0) / uThickness;
    vec3 n = normalize(ray * along - uCentre);
    float lit = smoothstep(-0.3, 0.6, dot(n, uSunDirection));
    float glow = (1.0 - height) * (1.0 - height);
    outColor = vec4(uAtmosphere * glow * lit * 1.2, 1.0);
}

void main() {
    vec3 ray = normalize(vRay);
#ifdef HALO
    halo(ray);
#else
    body(ray);
#endif
}
)";

// The ring is a flat square in its plane; the pixel's place in that plane gives its radius.
const char* const RingVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uAxisX;
uniform vec3 uAxisZ;
uniform float uHalfSize;
out vec3 vPoint;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vPoint = uCentre + (uAxisX * corner.x + uAxisZ * corner.y) * uHalfSize;
    gl_Position = uViewProjection * vec4(vPoint, 1.0);
}
)";

// Distances are in planet radii, the unit of `uRing`. A point lies in shadow when it is on the
// side away from the sun (b below zero) and its distance from the axis through the centre towards
// the sun is less than the radius. With radius 1, the sun along +x and a point at (-2, 0.5, 0), b
// is -2 and 4.25 - 4 = 0.25 is below 1, so the light drops to a tenth. The density becomes the
// alpha, which lets the gaps show what is behind.
const char* const RingFragment = R"(
in vec3 vPoint;
uniform vec3 uCentre;
uniform float uRadius;
uniform vec3 uRingNormal;
uniform vec2 uRing;
uniform vec4 uRingColor;
uniform vec3 uSeed;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 outColor;

float ringDensity(float r) {
    if (r < uRing.x || r > uRing.y) return 0.0;
    float across = (r - uRing.x) / max(uRing.y - uRing.x, 1e-3);
    float grain = fbm(vec3(r * 14.0, uSeed.x, uSeed.y), 4);
    float gaps = smoothstep(0.25, 0.45, fbm(vec3(r * 3.0, uSeed.z, 1.0), 2));
    float edges = smoothstep(0.0, 0.08, across) * smoothstep(1.0, 0.85, across);
    return clamp(grain * 1.6 - 0.3, 0.0, 1.0) * gaps * edges;
}

void main() {
    float r = length(vPoint - uCentre) / uRadius;
    float density = ringDensity(r);
    if (density <= 0.0) discard;
    // The planet's shadow falls across the ring on the side away from the sun.
    vec3 oc = vPoint - uCentre;
    float b = dot(oc, uSunDirection);
    float inShadow = b < 0.0 && dot(oc, oc) - b * b < uRadius * uRadius ? 1.0 : 0.0;
    float light = (0.35 + 0.65 * abs(dot(uRingNormal, uSunDirection))) * (1.0 - inShadow * 0.9);
    vec3 color = uRingColor.rgb * (0.8 + 0.4 * fract(r * 37.0 + uSeed.x)) * (uSunColor * light + uAmbient * 0.5);
    outColor = vec4(color, density * uRingColor.a);
}
)";

// The values SURFACE can take in PlanetFragment, 0 to 3. It sizes the program array, bounds the
// index in planetProgram and marks the step where WarmUpPlanets turns from bodies to the air.
constexpr int SurfaceCount = 4;
// Steps 0 to 3 are the bodies, 4 the air and 5 the ring. A new surface has to change the count
// here, the steps in the header and the SURFACE branches of the shader together.
static_assert(PlanetWarmUpSteps == SurfaceCount + 2, "a body for each surface, the air and the ring");

// Holds the GL programs that all planets share. An id of zero means "not linked yet", which is
// what preparePrograms and planetProgram test, so Release has to clear the ids as well as delete
// the programs.
struct PlanetPrograms : GpuData {
    /// One for each `PlanetSurface`, made when first drawn, and one for the glow of the air.
    std::array<ShaderProgram, SurfaceCount> planet;
    // Lights only rays that pass the planet between 1 and 1 + thickness radii from its centre, so
    // it never covers the body itself. With a thickness of 0.1, a ray that misses by 1.05 radii is
    // at height 0.5 and glows at a quarter of full strength.
    ShaderProgram halo;
    ShaderProgram ring;

    void Release() override {
        // Deleting needs an open device; without one the ids are left untouched.
        if (!GetDevice().isOpen)
            return;
        for (ShaderProgram& program : planet) {
            glDeleteProgram(program.id);
            program = {};
        }
        glDeleteProgram(halo.id);
        glDeleteProgram(ring.id);
        halo = {};
        ring = {};
    }
};

// Empty until a planet is first drawn or warmed up, and again after a reset. References handed out
// by planetProgram point into this object, so they must not be kept across a reset.
std::unique_ptr<PlanetPrograms> programs;
const StaticReset reset{[] {
    // Release comes before the pointer is dropped, because the ids to delete live in the object.
    if (programs)
        programs->Release();
    programs.reset();
}};

PlanetPrograms& preparePrograms() {
    if (!programs)
        programs = std::make_unique<PlanetPrograms>();
    // The ring's id stands for both shared programs: they are linked together here and cleared
    // together in Release, after which the next call links them again.
    if (!programs->ring.id) {
        programs->ring = LinkProgram(RingVertex, RingFragment, shaders::NoiseCommon);
        // body() is still compiled in the air's program although main() does not call it there,
        // and GLSL ES does not let `#if` test an undefined name, so SURFACE needs some value.
        programs->halo = LinkProgram(PlanetVertex, PlanetFragment,
                                     std::string("#define HALO\n#define SURFACE 3\n") + shaders::NoiseCommon);
    }
    return *programs;
}

/// The body's program for its surface, or the air's.
const ShaderProgram& planetProgram(PlanetSurface surface, bool isHalo) {
    if (isHalo)
        return preparePrograms().halo;
    // The clamp keeps an unknown surface value inside the array: 9 becomes 3 and -1 becomes 0.
    const int index = std::clamp(static_cast<int>(surface), 0, SurfaceCount - 1);
    ShaderProgram& program = preparePrograms().planet[static_cast<std::size_t>(index)];
    // Each surface is linked the first time it is asked for, so a scene pays only for the kinds of
    // planet it shows.
    if (!program.id)
        program = LinkProgram(PlanetVertex, PlanetFragment,
                              "#define SURFACE " + std::to_string(index) + "\n" + shaders::NoiseCommon);
    return program;
}

void setVector(const ShaderProgram& program, const char* name, const Vec3& vector) {
    glUniform3f(program.Uniform(name), static_cast<float>(vector.x), static_cast<float>(vector.y),
                static_cast<float>(vector.z));
}

void setColor(const ShaderProgram& program, const char* name, const Color& color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

/// What the two programs share: where the planet is, its ring, the seed and the light.
void setShared(const ShaderProgram& program, const Planet& planet, const Vec3& centre, const Vec3& ringNormal,
               const PlanetView& view) {
    // Comes first because glUniform calls act on the program in use; setSurface and the callers'
    // own uniforms rely on it too.
    glUseProgram(program.id);
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection);
    setVector(program, "uCentre", centre);
    glUniform1f(program.Uniform("uRadius"), planet.Radius);
    setVector(program, "uRingNormal", ringNormal);
    // A planet without a ring sends an empty range, and body() skips the ring's shadow when the
    // outer edge is not beyond the inner one.
    glUniform2f(program.Uniform("uRing"), planet.HasRing() ? planet.RingInner : 0.f,
                planet.HasRing() ? planet.RingOuter : 0.f);
    glUniform4f(program.Uniform("uRingColor"), planet.RingColor.r, planet.RingColor.g, planet.RingColor.b,
                planet.RingColor.a);
    // Planets of different seeds lie far apart in the noise.
    const float seed = static_cast<float>(planet.Seed % 997);
    // The remainder keeps the offsets small enough for floats to still resolve the noise. Seeds
    // that differ by 997 therefore look alike: 5 and 1002 both give 35.65 for the first component.
    glUniform3f(program.Uniform("uSeed"), seed * 7.13f, seed * 3.71f, seed * 5.29f);
    glUniform3fv(program.Uniform("uSunDirection"), 1, view.lighting->sunDirection);
    glUniform3fv(program.Uniform("uSunColor"), 1, view.lighting->sunColor);
    glUniform3fv(program.Uniform("uAmbient"), 1, view.lighting->ambient);
}

// Sends what only the body and the air read. The program must already be in use, so setShared goes
// before it.
void setSurface(const ShaderProgram& program, const Planet& planet, const Quat& rotation) {
    float colors[MaxColors * 3] = {};
    // Colours past the fourth are ignored, and unused entries stay black.
    const int count = std::min<int>(static_cast<int>(planet.Colors.size()), MaxColors);
    for (int i = 0; i < count; ++i) {
        float* rgb = &colors[static_cast<std::size_t>(i) * 3];
        rgb[0] = planet.Colors[i].r;
        rgb[1] = planet.Colors[i].g;
        rgb[2] = planet.Colors[i].b;
    }
    glUniform3fv(program.Uniform("uColors"), MaxColors, colors);
    // Never zero, because bands() takes a remainder by this count and tone() indexes with the
    // count less one. A planet with no colours is thus painted from the black first entry.
    glUniform1i(program.Uniform("uColorCount"), std::max(count, 1));
    glUniform1f(program.Uniform("uSeaLevel"), planet.SeaLevel);
    glUniform1f(program.Uniform("uDetail"), planet.Detail);
    glUniform1f(program.Uniform("uIceCaps"), planet.IceCaps);
    glUniform1f(program.Uniform("uClouds"), planet.Clouds);
    setColor(program, "uAtmosphere", planet.AtmosphereColor);
    glUniform1f(program.Uniform("uThickness"), planet.AtmosphereThickness);
    // From the world's axes into the planet's own, so that its face turns with it.
    const Quat inverse = rotation.Inverse();
    float matrix[9];
    // Each column is where one of the world's axes lands in the planet's own space. GL stores
    // matrices by column, so the array is uploaded without transposing.
    const Vec3 axes[3] = {inverse * Vec3::Right, inverse * Vec3::Up, inverse * Vec3::Forward};
    for (int column = 0; column < 3; ++column) {
        float* entry = &matrix[static_cast<std::size_t>(column) * 3];
        entry[0] = static_cast<float>(axes[column].x);
        entry[1] = static_cast<float>(axes[column].y);
        entry[2] = static_cast<float>(axes[column].z);
    }
    glUniformMatrix3fv(program.Uniform("uToPlanet"), 1, GL_FALSE, matrix);
}

// A planet picked for this view. `centre` is relative to the camera and `distance` is its length;
// the planet is only pointed to, so the entry is good for the length of one DrawPlanets call.
struct PlacedPlanet {
    const Planet* planet;
    Vec3 centre;
    Quat rotation;
    double distance;
};

std::vector<PlacedPlanet> gatherPlanets(const PlanetView& view) {
    std::vector<PlacedPlanet> placed;
    const Vec3 forward = view.rotation * Vec3::Forward;
    for (const Planet* planet : Planet::GetEnabled()) {
        if (!view.mask.Contains(planet->GetGameObject().GetLayer()))
            continue;
        const Pose pose = planet->GetTransform().GetDrawPose();
        // Everything after this works relative to the camera, which the shaders need because they
        // take the ray straight from the quad's point.
        const Vec3 centre = pose.position - view.position;
        const double distance = centre.Length();
        // From inside its air, or wholly behind the camera, there is no outline to trace. Inside the ring's reach
        // there is: the ring is a plane of its own.
        const double shell = planet->Radius * (1.0 + planet->AtmosphereThickness);
        // The first test also protects outlineHalfSize, whose root needs a distance greater than
        // the shell: with radius 100 and thickness 0.1, a camera 108 from the centre skips the
        // planet, ring included. The second keeps a planet whose centre is behind the camera while
        // its extent may still reach in front.
        if (distance <= shell || Dot(centre, forward) < -planet->GetExtent())
            continue;
        placed.push_back({planet, centre, pose.rotation, distance});
    }
    // Far to near, so that a nearer planet's air lies over a farther one.
    std::ranges::stable_sort(placed, [](const auto& a, const auto& b) { return a.distance > b.distance; });
    return placed;
}

/// Half the side of a camera-facing square that holds the outline of a sphere of `extent` seen from `distance`.
double outlineHalfSize(double extent, double distance) {
    // The sight line that grazes the sphere makes an angle with sine extent / distance, and the
    // square stands at the full distance, so its half side is the distance times the tangent. This
    // is more than the extent itself: for extent 3 at distance 5 it is 3 * 5 / 4 = 3.75, or about
    // 3.94 with the margin.
    return extent * distance / std::sqrt(distance * distance - extent * extent) * QuadMargin;
}

// Draws the body or the air on the same square, sized for the outer edge of the air. The shader
// discards what falls outside its part, so the body's pass leaves the rim empty, and the air's
// pass leaves no pixel at all when the thickness is zero.
void drawPlanetPass(const PlacedPlanet& placed, const PlanetView& view, bool isHalo) {
    const Planet& planet = *placed.planet;
    const ShaderProgram& program = planetProgram(planet.Surface, isHalo);
    const Vec3 ringNormal = placed.rotation * Vec3::Up;
    setShared(program, planet, placed.centre, ringNormal, view);
    // Needed for the air as well, which reads its colour and thickness from here.
    setSurface(program, planet, placed.rotation);
    const double shell = planet.Radius * (1 + planet.AtmosphereThickness);
    glUniform1f(program.Uniform("uHalfSize"), static_cast<float>(outlineHalfSize(shell, placed.distance)));
    // Square to the ray through the centre rather than to the view: a planet off to the side stretches on the screen,
    // and a square in the view's plane would cut its far edge.
    const Vec3 toward = placed.centre.Normalized();
    Vec3 right = Cross(view.rotation * Vec3::Up, toward).Normalized();
    // A unit vector has a squared length of 1, so less than a half means the cross product gave no
    // direction: the planet lies straight along the view's up axis. The view's right is square to
    // that axis and can stand in.
    if (right.SqrLength() < 0.5)
        right = view.rotation * Vec3::Right;
    setVector(program, "uRight", right);
    setVector(program, "uUp", Cross(toward, right));
    // No vertex data is read; the vertex shader turns the numbers 0 to 3 into the corners (-1,-1),
    // (1,-1), (-1,1) and (1,1).
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Lays the square in the planet's equator, spanned by its turned right and forward axes, so the
// ring tilts with the planet. setSurface is not needed, as RingFragment reads none of its
// uniforms.
void drawRing(const PlacedPlanet& placed, const PlanetView& view) {
    const Planet& planet = *placed.planet;
    if (!planet.HasRing())
        return;
    const ShaderProgram& ring = preparePrograms().ring;
    const Vec3 ringNormal = placed.rotation * Vec3::Up;
    setShared(ring, planet, placed.centre, ringNormal, view);
    setVector(ring, "uAxisX", placed.rotation * Vec3::Right);
    setVector(ring, "uAxisZ", placed.rotation * Vec3::Forward);
    // The outer edge is given in planet radii, so this is its true size and the circle just
    // touches the sides of the square.
    glUniform1f(ring.Uniform("uHalfSize"), planet.Radius * planet.RingOuter);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

/// The three passes of a planet: its body with depth, then the glow of its air and its ring blended over it.
enum class PlanetPass { Body, Air, Ring };

// The body replaces what is behind it, the air only adds light, and the ring mixes by its density.
void usePass(PlanetPass pass) {
    SetBlend(pass == PlanetPass::Body ? Blend::Opaque : pass == PlanetPass::Air ? Blend::Additive : Blend::Alpha);
}

void beginPlanets() {
    // The corners come from the vertex number, so a vertex array without attributes is enough.
    glBindVertexArray(GetDevice().emptyArray);
    // The ring is seen from both faces, so neither may be culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

} // namespace

void DrawPlanets(const PlanetView& view) {
    const std::vector<PlacedPlanet> planets = gatherPlanets(view);
    // The light is read through its pointer in setShared, so without it nothing can be drawn.
    // Leaving here also leaves the GL state untouched.
    if (planets.empty() || !view.lighting)
        return;
    beginPlanets();
    for (const PlacedPlanet& placed : planets) {
        // All passes of one planet finish before the next, nearer one starts, so that its body can
        // cover the farther planet's air and ring. The body goes first within a planet because its
        // depth hides the part of the ring that runs behind it.
        usePass(PlanetPass::Body);
        drawPlanetPass(placed, view, false);
        usePass(PlanetPass::Air);
        drawPlanetPass(placed, view, true);
        usePass(PlanetPass::Ring);
        drawRing(placed, view);
    }
    // Puts back blending and depth writes for whatever draws next. The vertex array, culling and
    // depth function stay as beginPlanets set them.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Prepares one program per call, so that the cost can be spread over several. The first call also
// links the air and the ring, because planetProgram goes through preparePrograms. Steps out of
// range do nothing.
void WarmUpPlanets(int step) {
    if (step < 0 || step >= PlanetWarmUpSteps)
        return;
    beginPlanets();
    // Each surface's body, then the air and the ring that all planets share. The uniforms are left as they are: what
    // the device makes ahead depends only on the program and the state, and nothing is drawn.
    const bool isBody = step < SurfaceCount;
    const PlanetPass pass = isBody ? PlanetPass::Body : step == SurfaceCount ? PlanetPass::Air : PlanetPass::Ring;
    // The blend state is set as in DrawPlanets, so that program and state are met here in the same
    // pairing as in a real draw.
    usePass(pass);
    const ShaderProgram& program = pass == PlanetPass::Body  ? planetProgram(static_cast<PlanetSurface>(step), false)
                                   : pass == PlanetPass::Air ? preparePrograms().halo
                                                             : preparePrograms().ring;
    glUseProgram(program.id);
    // Uniforms are zero after linking, so in a fresh program all four corners fall on one point
    // and the strip covers no pixels.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace gatewake
