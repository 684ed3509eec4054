#pragma once
// The list of one quest set's running quests: ready-to-claim first, claimed last, with the
// count-down to the next refresh. A subclass names the set; without it the view shows nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"  // the scroll view names it
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/QuestItemView.h"

namespace game {

class QuestsPlacement;

class QuestsView : public engine::Component {
public:
    std::string _refreshTimeFormat = "{0:hh\\:mm\\:ss}";
    engine::Ref<engine::Text> _refreshTimeText;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _questsContainer;
    std::string _questItemViewPrefab;  // template of a QuestItemView
    std::string timerTextLocalized;

    virtual game::QuestsPlacement* QuestsPlacement() const = 0;
    void SetUp();
    const std::vector<engine::Ref<QuestItemView>>& ItemViews() const { return _questItemViews; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OrderItemViews();
    std::vector<engine::Ref<QuestItemView>> _questItemViews;
    // The set this view listens to, so it leaves that one even when the service holds another.
    std::weak_ptr<game::QuestsPlacement> _subscribedTo;
};

// The sample quest set's list.
class SampleQuestsView : public QuestsView {
public:
    game::QuestsPlacement* QuestsPlacement() const override;
};

}  // namespace game
