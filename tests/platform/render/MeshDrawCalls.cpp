#include "platform/render/MeshDrawCalls.h"

#include <GLES3/gl3.h>

#include <dlfcn.h>

namespace {

int meshDrawCalls = 0;

} // namespace

// The tests' own definition stands between the renderer and the GL library's, which it counts the call for and
// passes it on to.
extern "C" GL_APICALL void GL_APIENTRY glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type,
                                                               const void* indices, GLsizei instances) {
    using Draw = void (*)(GLenum, GLsizei, GLenum, const void*, GLsizei);
    static const auto library = reinterpret_cast<Draw>(dlsym(RTLD_NEXT, "glDrawElementsInstanced"));
    ++meshDrawCalls;
    library(mode, count, type, indices, instances);
}

namespace gatewake {

int CountMeshDrawCalls() {
    return meshDrawCalls;
}

} // namespace gatewake
