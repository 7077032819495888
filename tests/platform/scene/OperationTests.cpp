/*
 * Runs lists of named operations on game objects and components and checks what the calls left
 * behind. One list mixes both kinds of target with one destroyed beforehand; two more provoke an
 * error that is expected in the log.
 */
#include "Probe.h"

#include "platform/scene/Fields.h"

namespace gatewake {

namespace {

/// Offers one operation to content.
class Hatch : public Component {
public:
    int opened = 0;

    void Describe(Fields& fields) override {
        fields.Operation("Open", [this] { ++opened; });
        fields.Operation("Jam", [] { throw std::runtime_error("hatch jammed"); });
    }
};

} // namespace

TEST(OperationList, CallsObjectAndComponentOperationsAndSkipsTargetsThatAreGone) {
    const Ref<GameObject> panel = GameObject::Create("Panel");
    const Ref<Hatch> hatch = GameObject::Create("Hatch")->AddComponent<Hatch>();
    const Ref<GameObject> gone = GameObject::Create("Gone");
    OperationList list{
        {{panel, "Deactivate"}, {hatch, "Open"}, {gone, "Activate"}, {panel, "ToggleActive"}, {hatch, "Open"}}};
    DestroyImmediate(gone);
    list.Invoke();
    // Deactivate turns the panel off and ToggleActive turns it on again, past the dead target
    // between them; either one alone would leave it off.
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(hatch->opened, 2);

    {
        ExpectedError expected("hatch jammed");
        OperationList{{{hatch, "Jam"}}}.Invoke();
    }
    ExpectedError expected("has no operation Fly");
    OperationList{{{hatch, "Fly"}}}.Invoke();
}

} // namespace gatewake
