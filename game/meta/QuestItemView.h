#pragma once
// One quest in the list: description, reward, progress bar with "{0}/{1}", claim button and the
// claimed look.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BaseQuestListener;

class QuestItemView : public engine::Component {
public:
    float _progressAnimationDuration = 0.5f;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _readyToClaimColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _sliderProgressText;
    engine::Ref<engine::Text> _rewardAmountText;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _sliderFillMaskImage;
    engine::Ref<engine::Image> _rewardIconImage;
    engine::Ref<engine::Image> _checkmarkImage;
    engine::Ref<engine::Image> _claimedOverlayImage;
    engine::Ref<engine::Button> _claimButton;

    // The quest shown, or null once its set has been refreshed away.
    std::shared_ptr<BaseQuestListener> QuestListener() const { return _questListener.lock(); }
    void SetUp(const std::shared_ptr<BaseQuestListener>& questListener);
    void UpdateView(bool withAnimation);
    void ShowClaimAnimation() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnClaim();
    std::weak_ptr<BaseQuestListener> _questListener;
    engine::EventHandle _progressHandle;
};

}  // namespace game
