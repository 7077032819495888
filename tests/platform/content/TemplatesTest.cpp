/*
 * Checks how YAML text becomes trees of template objects: fields, children, references between
 * objects, bases with overrides, parameters, click operations and tables. Tests mount the files
 * that others build on, load a root through LoadYaml, and compare the resulting tree with the
 * text. LoadYaml yields a template that stays asleep, while SpawnYaml is used where operations
 * have to act on an object. The resource made by LoadYaml is named "Test", and other files can
 * refer to it as /Test. The last test reads its files from the "ChildOverrides" fixture instead.
 */
#include "ContentProbes.h"
#include "support/TestSupport.h"

#include "platform/content/Resources.h"

namespace gatewake {

namespace {

// Returns the object's first ContentProbe by reference, so later changes to the component show
// through it. The object must exist and carry such a component, because the result is dereferenced
// without a check.
ContentProbe& probeOf(const Ref<GameObject>& object) {
    return *object->GetComponent<ContentProbe>();
}

// Lists direct children only, in their stored order, so one comparison covers order, additions and
// removals.
std::vector<std::string> childNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const Ref<GameObject>& child : object.GetChildren())
        names.push_back(child->GetName());
    return names;
}

// Asking for the base type Component collects components of different kinds in their stored order;
// the kind's name then tells them apart.
std::vector<std::string> componentNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const Ref<Component>& component : object.GetComponents<Component>())
        names.push_back(component->GetComponentKind().GetName());
    return names;
}

} // namespace

TEST(Templates, BuildAnObjectTreeWithoutWakingIt) {
    MountContent();
    const Ref<GameObject> root = LoadYaml(R"(
layer: UI
ContentProbe: {Count: 1}
ContentAsset: {Gloss: 0.25}
children:
  - name: Nose
    at: [0, 1, 6]
    turn: [0, 90, 0]
    scale: 2
    static: true
    ContentProbe: [{Count: 2}, {Count: 3, enabled: false}]
  - {name: Tail, active: false, layer: Planet}
)");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsTemplate());
    // The text gives the root no name, so it takes that of the resource.
    EXPECT_EQ(root->GetName(), "Test");
    EXPECT_THAT(childNames(*root), testing::ElementsAre("Nose", "Tail"));
    const Ref<GameObject> nose = root->Find("Nose");
    // Nose states no layer and takes its parent's, whereas Tail's own layer wins over the
    // inherited one.
    EXPECT_EQ(nose->GetLayer(), root->GetLayer());
    EXPECT_EQ(root->GetLayer(), Resources::FindLayer("UI"));
    EXPECT_EQ(root->Find("Tail")->GetLayer(), Resources::FindLayer("Planet"));
    EXPECT_FALSE(root->Find("Tail")->IsActiveSelf());
    EXPECT_TRUE(nose->IsStatic());
    EXPECT_EQ(nose->GetTransform().GetLocalPosition(), Vec3(0, 1, 6));
    // A single number for scale fills all three axes.
    EXPECT_EQ(nose->GetTransform().GetLocalScale(), Vec3(2, 2, 2));
    // A turn of 90 degrees about the y axis carries forward onto right. The tolerance absorbs the
    // rounding of the rotation.
    EXPECT_THAT(nose->GetTransform().GetLocalRotation() * Vec3::Forward, IsNear(Vec3::Right, 1e-9));
    const auto probes = nose->GetComponents<ContentProbe>();
    // A list under one component name makes one component per item, so Nose gets two probes, and
    // enabled: false applies to the second alone.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[1]->Count, 3);
    EXPECT_FALSE(probes[1]->IsEnabled());
    // Loading must not wake components: both counters would be above zero if the template were
    // treated as a live object.
    EXPECT_EQ(probeOf(root).Awakenings, 0);
    EXPECT_EQ(probes[0]->Awakenings, 0);
}

TEST(Templates, ReferToObjectsOfTheSameFileFromNearestOutward) {
    const Ref<GameObject> root = LoadYaml(R"(
ContentProbe: {Target: Hull/Bay, Peer: Cockpit}
children:
  - name: Hull
    children:
      - name: Bay
      - name: Light
        ContentProbe: {Target: Bay, Peer: ../..}
  - name: Cockpit
    ContentProbe: {Target: ., Peer: ../Hull/Light}
  - name: Bay
)");
    // Paths start at the object that holds the component: "." is that object and ".." its parent.
    // From Light, "../.." climbs over Hull to the root; from Cockpit, "../Hull/Light" climbs to
    // the root and goes down again.
    const Ref<GameObject> hull = root->Find("Hull");
    EXPECT_EQ(probeOf(root).Target, hull->Find("Bay"));
    // Peer holds a component, so a path that names an object is resolved to the ContentProbe on
    // it.
    EXPECT_EQ(probeOf(root).Peer, root->Find("Cockpit")->GetComponent<ContentProbe>());
    const ContentProbe& light = probeOf(hull->Find("Light"));
    // The nearest Bay is the one beside the light, not the one below the root.
    EXPECT_EQ(light.Target, hull->Find("Bay"));
    EXPECT_EQ(light.Peer, &probeOf(root));
    EXPECT_EQ(probeOf(root->Find("Cockpit")).Target, root->Find("Cockpit"));
    EXPECT_EQ(probeOf(root->Find("Cockpit")).Peer, &light);
}

TEST(Templates, ReferToOtherResourcesAndDefineAssetsOnTheSpot) {
    // Heron names /Test before that resource exists. Mounting the text therefore must not resolve
    // its references; they are followed once Heron is loaded.
    Resources::MountText("Ships/Heron.yaml", R"(
ContentProbe: {Peer: /Test}
children: [{name: Nose, ContentAsset: {Gloss: 0.9}}]
)");
    // A leading slash starts at the mounted resources instead of the current file, and the path
    // may go on into the resource's children, as /Ships/Heron/Nose does. Asset gets a map instead
    // of a path, which defines a new asset in place.
    const Ref<GameObject> root = LoadYaml(R"(
ContentProbe: {Target: /Ships/Heron/Nose, Peer: /Ships/Heron, Asset: {Gloss: 0.1}}
)");
    const Ref<GameObject> heron = Resources::Load("Ships/Heron");
    EXPECT_EQ(probeOf(root).Target, heron->Find("Nose"));
    EXPECT_EQ(probeOf(root).Peer, heron->GetComponent<ContentProbe>());
    // Files may name each other.
    EXPECT_EQ(probeOf(heron).Peer, &probeOf(root));
    ASSERT_TRUE(probeOf(root).Asset);
    EXPECT_EQ(probeOf(root).Asset->Gloss, 0.1f);
    // The asset defined in place sits on an object of its own, which is a template like the rest
    // of the loaded content.
    EXPECT_TRUE(probeOf(root).Asset->GetGameObject().IsTemplate());
}

TEST(Templates, MergeBasesAndPlaceNestedOnes) {
    Resources::MountText("Templates/Hull.yaml", R"(
abstract: true
ContentProbe: {Count: 5, Steps: [1, 2], Range: {Min: 1, Max: 4}, Title: Hull}
ContentAsset: {Gloss: 0.3}
children:
  - name: Panel
    children: [{name: Title, ContentProbe: {Count: 1}}, {name: Icon}]
  - {name: Lamp}
)");
    Resources::MountText("Templates/Bay.yaml", "ContentProbe: {Title: Bay}\nchildren: [{name: Door}]");
    // Exercises each way to change a base at once: set fields, reset one, remove a component,
    // change or remove a grandchild by its path, and add children that have bases themselves.
    const Ref<GameObject> root = LoadYaml(R"(
base: Templates/Hull
ContentProbe: {Steps: [7], Range: {Max: 6}, Title: ~}
ContentAsset: remove
children:
  - {name: Panel/Title, ContentProbe: {Speed: 2}}
  - {name: Panel/Icon, remove: true}
  - {base: Templates/Bay, at: [0, 0, 3]}
  - {name: Spare, base: Templates/Bay}
)");
    const ContentProbe& probe = probeOf(root);
    EXPECT_EQ(probe.Count, 5);
    EXPECT_THAT(probe.Steps, testing::ElementsAre(7)) << "lists are replaced";
    EXPECT_EQ(probe.Range.Min, 1) << "maps are merged";
    EXPECT_EQ(probe.Range.Max, 6);
    // The base sets Title to Hull, so the result shows that ~ skips the base's value and returns
    // to the one the component type starts with.
    EXPECT_EQ(probe.Title, "none") << "~ goes back to the default";
    EXPECT_FALSE(root->GetComponent<ContentAsset>());
    // The base's children come first in their own order, then the added ones. The child without a
    // name is called Bay after its base's file.
    EXPECT_THAT(childNames(*root), testing::ElementsAre("Panel", "Lamp", "Bay", "Spare"));
    // Components keep the base's order, whatever order the file overrides them in; new ones follow.
    const Ref<GameObject> ordered = LoadYaml(R"(
base: Templates/Hull
ContentAsset: {Gloss: 0.1}
ContentLink: {To: .}
ContentProbe: {Count: 6}
)");
    EXPECT_THAT(componentNames(*ordered), testing::ElementsAre("ContentProbe", "ContentAsset", "ContentLink"));
    // Icon was removed by its path while its sibling Title stayed.
    EXPECT_THAT(childNames(*root->Find("Panel")), testing::ElementsAre("Title"));
    // The override of Panel/Title gives Speed alone, so Count 1 still comes from the base and both
    // end up on one component.
    EXPECT_EQ(probeOf(root->Find("Panel/Title")).Count, 1);
    EXPECT_EQ(probeOf(root->Find("Panel/Title")).Speed, 2);
    EXPECT_EQ(probeOf(root->Find("Bay")).Title, "Bay");
    EXPECT_TRUE(root->Find("Bay/Door"));
    EXPECT_EQ(root->Find("Bay")->GetTransform().GetLocalPosition(), Vec3(0, 0, 3));
    EXPECT_TRUE(root->Find("Spare/Door"));
}

TEST(Templates, GiveParametersToABase) {
    Resources::MountText("Widgets/Button.yaml", R"(
params: {Caption: OK, Click: ~}
ContentProbe: {OnClick: $Click}
children: [{name: Caption, ContentProbe: {Title: $Caption}}]
)");
    // Label travels through two levels: the root's parameter is passed as the button's Caption,
    // which fills Title on the button's child. Plain passes nothing and falls back on the defaults
    // in params.
    const Ref<GameObject> root = LoadYaml(R"(
params: {Label: Resume}
children:
  - {name: Resume, base: Widgets/Button, with: {Caption: $Label, Click: Pause.Deactivate}}
  - {name: Plain, base: Widgets/Button}
  - {name: Pause}
)");
    EXPECT_EQ(probeOf(root->Find("Resume/Caption")).Title, "Resume");
    EXPECT_EQ(probeOf(root->Find("Plain/Caption")).Title, "OK");
    // The default of Click is ~, which leaves an empty list of calls rather than a call without a
    // target.
    EXPECT_TRUE(probeOf(root->Find("Plain")).OnClick.calls.empty());
    const OperationList& click = probeOf(root->Find("Resume")).OnClick;
    ASSERT_EQ(click.calls.size(), 1u);
    // "Pause.Deactivate" splits at the dot into an object and an operation. Pause is found in the
    // file that uses the button, although the reference is filled in on the button's own
    // component.
    EXPECT_EQ(click.calls[0].target, root->Find("Pause"));
    EXPECT_EQ(click.calls[0].name, "Deactivate");
}

TEST(Templates, BindClicksToNamedOperations) {
    // Spawned instead of loaded, because the operations below are invoked and change the objects.
    const Ref<GameObject> root = SpawnYaml(R"(
children:
  - name: Button
    ContentProbe: {OnClick: [ContentProbe.Ping, Menu.Ping, Menu.ToggleActive]}
  - name: Menu
    ContentProbe: {}
)");
    ASSERT_TRUE(root);
    const Ref<GameObject> menu = root->Find("Menu");
    ContentProbe& button = probeOf(root->Find("Button"));
    // The part before the dot may name a component type, as in ContentProbe.Ping, or an object, as
    // in Menu.Ping.
    ASSERT_EQ(button.OnClick.calls.size(), 3u);
    // The nearest ContentProbe is the button's own.
    EXPECT_EQ(button.OnClick.calls[0].target, &button);
    // Runs all three calls: one ping reaches the button's probe, one reaches the menu's probe, and
    // the toggle switches the active menu off.
    button.OnClick.Invoke();
    EXPECT_EQ(button.Pings, 1);
    EXPECT_EQ(probeOf(menu).Pings, 1);
    EXPECT_FALSE(menu->IsActiveSelf());
}

TEST(Templates, MakeDefinitionsOfATable) {
    // Each table entry becomes a resource below the file's path, such as Cargo/Ore, and takes the
    // table's base. The base is mounted only afterwards, which works because nothing is loaded
    // before that.
    Resources::MountText("Cargo.yaml", R"(
base: Templates/Crate
table:
  - {name: Ore, ContentProbe: {Count: 10}}
  - {name: Food}
  - {name: Hidden, abstract: true}
  - {name: Odd, ContentAsset: {}}
)");
    Resources::MountText("Templates/Crate.yaml", "ContentProbe: {Title: Crate}");
    const Ref<ContentProbe> ore = Resources::Load<ContentProbe>("Cargo/Ore");
    ASSERT_TRUE(ore);
    EXPECT_EQ(ore->GetObjectName(), "Ore");
    EXPECT_EQ(ore->Title, "Crate");
    EXPECT_EQ(ore->Count, 10);
    EXPECT_EQ(Resources::Load("Cargo/Ore"), Resources::Load("Cargo/Ore")) << "loaded once, compared by identity";
    std::vector<std::string> names;
    for (const Ref<GameObject>& entry : Resources::LoadAll("Cargo"))
        names.push_back(entry->GetName());
    // Entries keep the order of the table, and the abstract one is left out.
    EXPECT_THAT(names, testing::ElementsAre("Ore", "Food", "Odd"));
    // The table is a container for its entries and gives no object of its own path.
    EXPECT_FALSE(Resources::Load("Cargo"));
    EXPECT_FALSE(Resources::Load("Cargo/ore"));
    // An entry may be the base of another resource, and brings the table's base with it.
    const ContentProbe& richOre = probeOf(LoadYaml("base: Cargo/Ore\nContentProbe: {Speed: 2}"));
    EXPECT_EQ(richOre.Count, 10);
    EXPECT_EQ(richOre.Title, "Crate");
    EXPECT_EQ(richOre.Speed, 2);
}

TEST(Templates, OverrideTheChildrenOfABasedChildDeepInAScene) {
    MountTestContent("ChildOverrides");
    const Ref<GameObject> scene = Resources::Load("Scenes/Ambush");
    ASSERT_TRUE(scene);
    // Looks up an asset by scene path. The path must lead to an object with a ContentProbe, since
    // neither step is checked here.
    const auto assetOf = [&](std::string_view path) { return probeOf(scene->Find(path)).Asset; };
    const Ref<ContentAsset> shieldS1 = Resources::Load<ContentAsset>("Parts/ShieldS1");
    // Empty references compare equal, so without this check a missing ShieldS1 could let the
    // comparison further down pass with nothing on both sides.
    ASSERT_TRUE(shieldS1);

    // A field of a bay's component is overridden, and the rest of that bay stays as the ship has it.
    EXPECT_EQ(assetOf("World/Sector/Player/Shield"), Resources::Load<ContentAsset>("Parts/ShieldS2"));
    EXPECT_EQ(probeOf(scene->Find("World/Sector/Player/Shield")).Count, 3);
    EXPECT_EQ(probeOf(scene->Find("World/Sector/Player/Shield")).Title, "Bay");

    const Ref<GameObject> wolf = scene->Find("World/Sector/Wolf");
    ASSERT_TRUE(wolf);
    // Plain and the ship's own file have Count 20 below, so 12 is this wolf's override, while
    // Title still comes from the ship.
    EXPECT_EQ(probeOf(wolf).Count, 12);
    EXPECT_EQ(probeOf(wolf).Title, "Hull");
    EXPECT_EQ(wolf->GetTransform().GetLocalPosition(), Vec3(0, 0, -9000));
    // Compared with the ship's Shield, Electronics, Turret: Shield is gone, the other two keep
    // their order and Pilot follows as a new child.
    EXPECT_THAT(childNames(*wolf), testing::ElementsAre("Electronics", "Turret", "Pilot"));
    EXPECT_FALSE(assetOf("World/Sector/Wolf/Turret")) << "~ empties the designed part";
    // The asset was emptied, yet Count remains, so ~ clears one field and not the whole component.
    EXPECT_EQ(probeOf(wolf->Find("Turret")).Count, 6);
    // A child with a base of its own replaces the ship's in its place, position and all.
    EXPECT_EQ(assetOf("World/Sector/Wolf/Electronics"), Resources::Load<ContentAsset>("Parts/Laser"));
    EXPECT_EQ(wolf->Find("Electronics")->GetTransform().GetLocalPosition(), Vec3());
    EXPECT_EQ(probeOf(wolf->Find("Pilot")).Title, "Rusk");

    // What one object overrides stays its own: neither the ship beside it nor the ship's own file sees it.
    for (const Ref<GameObject>& ship : {scene->Find("World/Sector/Plain"), Resources::Load("Ships/Scout")}) {
        ASSERT_TRUE(ship);
        EXPECT_THAT(childNames(*ship), testing::ElementsAre("Shield", "Electronics", "Turret"));
        EXPECT_EQ(probeOf(ship->Find("Shield")).Asset, shieldS1);
        EXPECT_EQ(probeOf(ship->Find("Turret")).Asset, Resources::Load<ContentAsset>("Parts/Laser"));
        EXPECT_EQ(probeOf(ship->Find("Electronics")).Asset, Resources::Load<ContentAsset>("Parts/Cloak"));
        EXPECT_EQ(probeOf(ship).Count, 20);
    }
}

} // namespace gatewake
