#pragma once

#include "game/universe/components/drives/CloakState.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class ActiveUnitClass;
class ActiveUnitShip;
struct AmbientSound;
class AnimatedUnitExplosion;
class EngineWQD;
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class Unit;
class UnitDamageParticlesInfo;

/// The in-sector form of a unit: the template instance below the unit while its sector is active. It measures its
/// distance to the camera and switches draw range, ambient sound and effects by near and far bands.
class ActiveUnit : public Component, public PhysicsListener {
public:
    /// Seconds of real time between two measurements of the distance to the camera.
    static constexpr float cameraDistanceCheckFrequency = 2.0f;
    /// Velocity given to a unit that comes out of a gate, in world units a second.
    static constexpr float JumpGateExitSpeed = 40;

    Ref<ActiveUnitClass> activeUnitClass;
    /// Given to the unit renderer while the unit is not fully decloaked.
    Ref<Material> CloakedUnitMaterial;
    /// Where the comms dialog puts its camera to show this unit; optional.
    Ref<GameObject> CommsDialogPositioner;
    /// The unit renderer's own material, captured when the object is created.
    Ref<Material> DefaultUnitMaterial;
    /// Shown only while the unit is in draw range.
    std::vector<Ref<GameObject>> DrawRangeObjects;
    /// Overlay shown to the player for own and allied cloaked units; optional.
    Ref<GameObject> CloakedRenderer;
    /// The main mesh, whose materials are swapped for cloaking together with those of the meshes below it, such as the
    /// engine glows; optional.
    Ref<MeshRenderer> UnitRenderer;
    /// The destruction animation taken when the unit died, none before. It is pooled: once it ends it may play for
    /// another unit, so ask `GetDestructionAnimation`.
    Ref<AnimatedUnitExplosion> DestructionAnimGameObject;

    void Describe(Fields& fields) override;

    /// The destruction animation while it still plays this unit's death; none once it went back to its pool.
    Ref<AnimatedUnitExplosion> GetDestructionAnimation() const;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit* value);
    Ref<EngineWQD> GetEngine() const;
    /// The unit's physics body, none without a unit or body.
    Ref<Rigidbody> GetUnitRigidBody() const;
    Ref<ActiveUnitShip> GetActiveUnitShip() const { return activeUnitShip; }
    void SetActiveUnitShip(ActiveUnitShip* value);
    bool IsInDrawRange() const { return inDrawRange; }
    /// The largest float until first measured.
    float GetLastDistanceFromCamera() const { return lastDistanceFromCamera; }
    const std::vector<Ref<GameObject>>& GetHullTargetPositions() const { return hullTargetPositions; }
    const std::vector<Ref<UnitDamageParticlesInfo>>& GetDamageParticlesInfo() const { return damageParticlesInfo; }
    /// Damage effects add themselves here when they are created.
    void AddDamageParticlesInfo(UnitDamageParticlesInfo& info);

    /// Logs an error without a unit.
    void Init();
    void UpdateVisibility();
    void UpdateFxVisibility();
    void UpdateCameraDistance();
    void UpdateInCameraRangeChanged();
    void SetDrawObjectsActive();
    /// Gives the unit renderer and the renderers below it this unit's cloaked material in every state but Decloaked,
    /// and their own materials back for Decloaked.
    void SetupRenderersForCloak(CloakState cloakState);
    /// This unit's copy of `CloakedUnitMaterial`, shared by every renderer of the model while it cloaks, so that one
    /// alpha fades the whole ship; made on the first call, none without a cloaked material.
    Ref<Material> GetCloakedMaterial();
    void UpdateCloakedRendererActive();
    void UpdateCloakedRendererActive(CloakState cloakState);
    bool ShouldEffectsBeDrawn() const;
    void CreateDamageParticles(float damage);
    int GetActiveDamageParticles() const;
    int CountActiveDamageParticles() const;
    /// A random entry whose effect is not active; none when all are.
    Ref<UnitDamageParticlesInfo> GetInactiveDamageParticles() const;
    void OnUnitDestroyed();
    /// None unless the unit is active in the engine.
    Ref<AnimatedUnitExplosion> RequestAnimatedExplosion();
    Ref<AnimatedUnitExplosion> StartDeathAnimation();
    void PropelFromJumpGate();
    void PlayAmbientSounds();
    void RecycleAmbientSounds();
    void SetChildrenVisible(bool visible);

private:
    /// A renderer of the model with the materials that it was made with.
    struct ModelRenderer {
        Ref<MeshRenderer> renderer;
        std::vector<Ref<Material>> materials;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Hands the break on to the tractor turret below this object.
    void OnJointBroken(float breakForce) override;

    std::vector<std::shared_ptr<AmbientSound>> ambientSounds;
    std::vector<Ref<UnitDamageParticlesInfo>> damageParticlesInfo;
    std::vector<Ref<GameObject>> hullTargetPositions;
    std::vector<ModelRenderer> modelRenderers;
    Ref<Material> cloakedMaterial;
    /// Whether the model's renderers wear the cloaked material.
    bool wearsCloak = false;
    bool inAudioRange = false;
    bool inDrawRange = false;
    float lastDistanceFromCamera = 3.4028235e38f;
    /// Real time of the next distance measurement.
    double nextCameraDistanceChk = 0;
    /// Share of the unit's maximum health still to be lost before the next damage effect starts.
    float nextDamageParticlesGen = 0.1f;
    Ref<Unit> unit;
    Ref<ActiveUnitShip> activeUnitShip;
};

} // namespace gatewake
