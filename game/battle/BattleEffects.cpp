#include "game/battle/BattleEffects.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleSystem.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/flow/LevelService.h"
#include "game/ui/DamageView.h"
#include "game/ui/UIService.h"

namespace game {

void BattleEffects::PlayPooled(const std::string& templateName, const glm::vec3& position,
                               engine::Transform* parent) {
    if (templateName.empty()) return;
    auto& pools = Service::Pools();
    engine::ParticleSystem* fx =
        parent ? pools.Spawn<engine::ParticleSystem>(templateName, position, glm::quat(1, 0, 0, 0),
                                                     parent, true)
               : pools.Spawn<engine::ParticleSystem>(templateName, position, glm::quat(1, 0, 0, 0));
    if (!fx) return;
    fx->Play();
    pools.Despawn(fx, fx->main.duration);
}

engine::Transform* BattleEffects::LevelGroupTransform() {
    LevelGroup* group = Service::Level().CurrentLevelGroup.get();
    return group ? &group->transform() : nullptr;
}

void BattleEffects::ShowDamageNumber(engine::Transform& receiver, int dealt,
                                     const glm::vec3& position) {
    DamageView* view = Service::UI().ShowDamage(receiver, dealt, false);
    if (!view) return;
    // Under the level group at its own size: keeping its world transform would carry the
    // receiver's scale (a grown troop, a troop still popping in) into the number.
    view->transform().SetParent(LevelGroupTransform(), false);
    view->transform().SetPosition(position);
}

}  // namespace game
