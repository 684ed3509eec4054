/*
 * Builds the battle's objects in code and registers each builder under a template name, so
 * instantiating that name yields a finished troop, projectile, effect or castle. Constant tables
 * hold what differs between variants; a builder turns one row into a tree of objects, adds the
 * components and wires the references between them. Roots carry the game logic, while drawings
 * hang below a pivot tilted by 90 degrees. Objects refer to each other's templates by string, so a
 * name must match in both places.
 */
#include "game/battle/BattleContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AssetTypes.h"
#include "engine/resources/Templates.h"
#include "game/battle/AIMovement.h"
#include "game/battle/AnimEventListner.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/ExplosiveProjectile.h"
#include "game/battle/FlashFX.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/TroopActor.h"
#include "game/battle/TroopPose.h"
#include "game/battle/TroopsConfigSO.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Sorting orders of battle drawings: over the board's cells and elements, under the UI.
constexpr int kShadowOrder = 20;
// Within a troop the body covers the shadow, and the eye and weapon lie over the body. Projectiles
// and effects come later still, so troops do not hide them.
constexpr int kBodyOrder = 22;
constexpr int kDetailOrder = 23;
constexpr int kProjectileOrder = 30;
constexpr int kEffectOrder = 32;

// Returns the renderer, not the object, so a caller can keep it for tinting or go on to its
// transform. localPos is in the parent's space: under a flat pivot, y moves the sprite along the
// board's z.
engine::SpriteRenderer& Sprite(const std::string& name, Transform* parent,
                               const std::string& sprite, Color color, int order,
                               glm::vec3 localPos = glm::vec3(0.0f)) {
    auto& go = GameObject::Create(name, parent);
    go.transform().SetLocalPosition(localPos);
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetColor(color);
    r.SetSortingOrder(order);
    return r;
}

// An object lying on the board facing the camera: its local x/y is the board's x/z.
GameObject& FlatPivot(const std::string& name, Transform* parent) {
    auto& go = GameObject::Create(name, parent);
    go.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return go;
}

// Where the health bar of the HUD work sits; its template is used once it is registered.
GameObject& HealthBarPlace(Transform* parent, glm::vec3 localPos) {
    engine::Ref<GameObject> bar;
    if (engine::Templates::Has("EntityHealthView"))
        bar = engine::Instantiate("EntityHealthView", parent);
    // Without the template, or if it gives no object, an empty one stands in, so healthBar.bar has
    // something to point to in either case. The template is looked up at build time, so it may be
    // registered after the battle templates.
    GameObject& go = bar ? *bar : GameObject::Create("HealthBar", parent);
    go.transform().SetLocalPosition(localPos);
    // Both forms start hidden; a new troop or castle shows no bar until something activates it.
    go.SetActive(false);
    return go;
}

// One troop variant. templateName is both the registration key and the root object's name. The
// strings are literals that live as long as the program, so a row can be copied into a lambda by
// pointer.
struct TroopLook {
    const char* templateName;
    const char* sprite;
    Color color;
    float scale;
    // Only decides whether the weapon sprite is drawn; the components are the same either way.
    bool weapon;
};

// Player troops are blues, enemies reds and oranges, so the sides read at a glance.
constexpr TroopLook kTroops[] = {
    {"ActorSwordsman", "Troop_Swordsman", {0.25f, 0.55f, 1.0f, 1.0f}, 1.3f, true},
    {"ActorArcher", "Troop_Archer", {0.3f, 0.85f, 0.95f, 1.0f}, 1.3f, false},
    {"ActorGiant", "Troop_Giant", {0.2f, 0.35f, 0.85f, 1.0f}, 1.3f, true},
    {"ActorGrunt", "Troop_Grunt", {0.92f, 0.28f, 0.22f, 1.0f}, 1.3f, true},
    {"ActorBrute", "Troop_Brute", {0.65f, 0.12f, 0.12f, 1.0f}, 1.3f, true},
    {"ActorSlinger", "Troop_Slinger", {1.0f, 0.55f, 0.15f, 1.0f}, 1.3f, false},
};

// The tree is root, then Pivot, which holds Shadow and Model, and Model holds Body, Eye and the
// optional Weapon. The troop, movement and agent components sit on the root, the animation
// components on Model.
GameObject& BuildTroop(const TroopLook& look, Transform* parent) {
    auto& root = GameObject::Create(look.templateName, parent);
    auto& pivot = FlatPivot("Pivot", &root.transform());
    Sprite("Shadow", &pivot.transform(), "Troop_Shadow", Color(1.0f), kShadowOrder);
    // The shadow is a sibling of Model, not a child, so moving or scaling Model in an animation
    // leaves the shadow on the ground.
    auto& model = GameObject::Create("Model", &pivot.transform());
    auto& body = Sprite("Body", &model.transform(), look.sprite, look.color, kBodyOrder);
    Sprite("Eye", &model.transform(), "Troop_Eye", Color(1.0f), kDetailOrder,
           {-0.08f, 0.06f, 0.0f});
    if (look.weapon)
        Sprite("Weapon", &model.transform(), "Troop_Weapon", {0.85f, 0.85f, 0.9f, 1.0f},
               kDetailOrder, {-0.22f, 0.04f, 0.0f});
    // The scale covers the whole tree, child offsets included: at 1.3 the health bar's z offset of
    // 0.42 becomes 0.546 in the parent's units.
    root.transform().SetLocalScale(glm::vec3(look.scale));
    GameObject& bar = HealthBarPlace(&root.transform(), {0.0f, 0.05f, 0.42f});

    auto& troop = root.AddComponent<TroopActor>();
    auto& movement = root.AddComponent<AIMovement>();
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetRadius(0.22f);
    agent.SetHeight(0.6f);
    agent.SetAcceleration(20.0f);
    agent.SetUpdateRotation(false);  // the sprite mirrors instead of turning
    agent.SetStoppingDistance(0.1f);
    movement.NavmeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
    auto& animator = model.AddComponent<engine::Animator>();
    animator.SetController(TroopPose::Controller());
    auto& events = model.AddComponent<AnimEventListner>();
    model.AddComponent<TroopPose>().animator = engine::Ref<engine::Animator>(animator);
    troop.AIMovement = engine::Ref<AIMovement>(movement);
    troop.actorPivot = engine::Ref<Transform>(pivot.transform());
    troop.visualSprite = engine::Ref<engine::SpriteRenderer>(body);
    troop.anim = engine::Ref<engine::Animator>(animator);
    troop.healthBar.bar = engine::Ref<GameObject>(bar);
    // The same for every row and set apart from the agent's radius of 0.22 above; changing one
    // does not change the other.
    troop._radius = 0.3f;
    // The listener holds a Ref and looks it up at each event, so an attack event that arrives
    // after the troop is destroyed does nothing instead of using a dangling reference.
    engine::Ref<TroopActor> self(troop);
    events.attackEvent.Add([self] {
        if (auto* t = self.get()) t->AttackListner();
    });
    return root;
}

// One projectile variant. areaOfEffect also picks the component type in BuildProjectile.
struct ProjectileLook {
    const char* templateName;
    const char* sprite;
    Color color;
    float speed;
    float curveAmount;
    float areaOfEffect;  // 0: hits its target only
    // Template name of the impact effect. It matches a row of kEffects, so renaming the effect
    // there means renaming it here.
    const char* hitFx;
};

constexpr ProjectileLook kProjectiles[] = {
    {"ProjectileArrow",
     "Projectile_Arrow",
     {0.95f, 0.9f, 0.6f, 1.0f},
     10.0f,
     1.0f,
     0.0f,
     "ProjectileHitVFX"},
    {"ProjectileStone",
     "Projectile_Ball",
     {0.55f, 0.45f, 0.35f, 1.0f},
     8.0f,
     1.5f,
     0.0f,
     "ProjectileHitVFX"},
    {"ProjectileCannonball",
     "Projectile_Ball",
     {0.15f, 0.15f, 0.18f, 1.0f},
     7.0f,
     2.5f,
     1.5f,
     "CannonHitVFX"},
};

// Visual stands between the root and the tilted pivot, so whatever moves or turns it through the
// projectile's visual reference leaves the 90 degree tilt of Flat untouched.
GameObject& BuildProjectile(const ProjectileLook& look, Transform* parent) {
    auto& root = GameObject::Create(look.templateName, parent);
    auto& visual = GameObject::Create("Visual", &root.transform());
    auto& flat = FlatPivot("Flat", &visual.transform());
    Sprite("Sprite", &flat.transform(), look.sprite, look.color, kProjectileOrder);
    ProjectileBase* projectile = nullptr;
    // The cannonball's 1.5 gives an ExplosiveProjectile, while the arrow's and the stone's 0 give
    // a plain ProjectileBase. The shared settings are then written once through the base pointer.
    if (look.areaOfEffect > 0.0f) {
        auto& explosive = root.AddComponent<ExplosiveProjectile>();
        explosive.areaOfEffect = look.areaOfEffect;
        projectile = &explosive;
    } else {
        projectile = &root.AddComponent<ProjectileBase>();
    }
    projectile->speed = look.speed;
    projectile->curveAmount = look.curveAmount;
    projectile->lifeSpan = 2.0f;
    projectile->visual = engine::Ref<Transform>(visual.transform());
    projectile->hitFx = look.hitFx;
    return root;
}

// One effect variant: a single burst of particles that share the same speed, size and lifetime.
struct EffectLook {
    const char* templateName;
    const char* sprite;
    Color color;
    int burst;
    float speed;
    float size;
    float lifetime;
};

constexpr EffectLook kEffects[] = {
    {"TroopDeathVFX", "Fx_Spark", {0.9f, 0.9f, 0.9f, 0.9f}, 14, 2.2f, 0.16f, 0.5f},
    {"TroopHitVFX", "Fx_Spark", {1.0f, 0.95f, 0.6f, 1.0f}, 6, 1.6f, 0.1f, 0.25f},
    {"ProjectileHitVFX", "Fx_Spark", {1.0f, 0.85f, 0.4f, 1.0f}, 5, 1.2f, 0.1f, 0.25f},
    {"CannonHitVFX", "Fx_Spark", {1.0f, 0.55f, 0.15f, 1.0f}, 18, 3.0f, 0.2f, 0.45f},
    {"CrystalDeathVFX", "Fx_Shard", {0.5f, 0.75f, 1.0f, 1.0f}, 20, 3.0f, 0.22f, 0.7f},
    {"CastleDestroyVFX", "Fx_Shard", {0.7f, 0.6f, 0.5f, 1.0f}, 28, 3.5f, 0.3f, 0.9f},
};

GameObject& BuildEffect(const EffectLook& look, Transform* parent) {
    auto& root = GameObject::Create(look.templateName, parent);
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    ps.sprite = look.sprite;
    // BattleEffects::PlayPooled returns the effect to its pool after main.duration, so the
    // duration must outlast the particles. A lifetime of 0.25 gives 0.35, leaving 0.1 before the
    // effect is taken away.
    ps.main.duration = look.lifetime + 0.1f;
    ps.main.loop = false;
    ps.main.playOnAwake = true;
    ps.main.startLifetime = look.lifetime;
    ps.main.startSpeed = look.speed;
    ps.main.startSize = look.size;
    ps.main.startColor = look.color;
    ps.emission.burstCount = look.burst;
    ps.SetSortingOrder(kEffectOrder);
    return root;
}

// The enemy base: a keep between two towers, a gate, and a tent beside it.
GameObject& BuildCastle(Transform* parent) {
    auto& root = GameObject::Create("EnemyCastle", parent);
    // The building gets its own object apart from the tent and the health bar, because the castle
    // receives castleVisual and tent as separate references and can switch each alone.
    auto& visual = GameObject::Create("CastleVisual", &root.transform());
    auto& flat = FlatPivot("Pivot", &visual.transform());
    const Color stone{0.55f, 0.5f, 0.52f, 1.0f};
    const Color roof{0.75f, 0.18f, 0.18f, 1.0f};
    Sprite("Shadow", &flat.transform(), "Troop_Shadow", Color(1.0f), kShadowOrder,
           {0.0f, -0.1f, 0.0f})
        .transform()
        .SetLocalScale({3.0f, 1.2f, 1.0f});
    // The renderers of the keep and both towers are kept because the flash takes exactly these
    // three; roofs, gate, tent and shadow are left out of it.
    auto& keep = Sprite("Keep", &flat.transform(), "Castle_Keep", stone, kBodyOrder);
    // The towers use the stone colour times 0.9, red going from 0.55 to 0.495, which sets them off
    // from the keep.
    auto& left = Sprite("TowerLeft", &flat.transform(), "Castle_Tower", stone * 0.9f, kBodyOrder,
                        {-0.7f, 0.15f, 0.0f});
    auto& right = Sprite("TowerRight", &flat.transform(), "Castle_Tower", stone * 0.9f, kBodyOrder,
                         {0.7f, 0.15f, 0.0f});
    Sprite("RoofLeft", &flat.transform(), "Castle_Roof", roof, kDetailOrder, {-0.7f, 0.95f, 0.0f});
    Sprite("RoofRight", &flat.transform(), "Castle_Roof", roof, kDetailOrder, {0.7f, 0.95f, 0.0f});
    Sprite("Gate", &flat.transform(), "Castle_Gate", {0.3f, 0.2f, 0.12f, 1.0f}, kDetailOrder,
           {0.0f, -0.27f, 0.0f});
    // The tent is outside the castle's flat pivot and so needs a tilt of its own. Its position is
    // in the root's untilted space, where the third number is depth on the board, not the second.
    auto& tent = FlatPivot("Tent", &root.transform());
    tent.transform().SetLocalPosition({1.35f, 0.0f, -0.35f});
    Sprite("Canvas", &tent.transform(), "Castle_Tent", {0.85f, 0.75f, 0.45f, 1.0f}, kBodyOrder);
    GameObject& bar = HealthBarPlace(&root.transform(), {0.0f, 0.05f, 1.35f});

    auto& castle = root.AddComponent<EnemyCastle>();
    auto& flash = root.AddComponent<FlashFX>();
    flash.visualSprite = {engine::Ref<engine::SpriteRenderer>(keep),
                          engine::Ref<engine::SpriteRenderer>(left),
                          engine::Ref<engine::SpriteRenderer>(right)};
    castle.castleTransform = engine::Ref<Transform>(root.transform());
    castle.castleVisual = engine::Ref<GameObject>(visual);
    castle.tent = engine::Ref<GameObject>(tent);
    castle.flashFX = engine::Ref<FlashFX>(flash);
    castle.healthBar.bar = engine::Ref<GameObject>(bar);
    castle.castleDestroyVfxPrefab = "CastleDestroyVFX";
    castle._radius = 1.0f;
    return root;
}

}  // namespace

// Ties the type name to its class, so assets that name this type can be read as TroopsConfigSO.
void RegisterBattleAssetTypes() { engine::AssetTypes::Register<TroopsConfigSO>("TroopsConfigSO"); }

// Must run before the first troop is asked for: BattleService::GetTroop returns null for a name
// that is not registered. Each lambda captures its row by value and builds a new tree on each
// call.
void RegisterBattleTemplates() {
    for (const TroopLook& look : kTroops)
        engine::Templates::Register(look.templateName, [look](Transform* parent) -> GameObject& {
            return BuildTroop(look, parent);
        });
    for (const ProjectileLook& look : kProjectiles)
        engine::Templates::Register(look.templateName, [look](Transform* parent) -> GameObject& {
            return BuildProjectile(look, parent);
        });
    for (const EffectLook& look : kEffects)
        engine::Templates::Register(look.templateName, [look](Transform* parent) -> GameObject& {
            return BuildEffect(look, parent);
        });
    // The castle has a single form, so its builder takes no row and holds its numbers itself.
    engine::Templates::Register(
        "EnemyCastle", [](Transform* parent) -> GameObject& { return BuildCastle(parent); });
}

}  // namespace game
