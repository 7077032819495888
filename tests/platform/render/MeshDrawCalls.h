#pragma once

namespace gatewake {

/// How many instanced mesh draws the renderer has sent to GL since the tests began, so that a test can tell how many
/// calls a frame took: meshes are the only draws that go through `glDrawElementsInstanced`.
int CountMeshDrawCalls();

} // namespace gatewake
