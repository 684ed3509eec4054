#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugItemsConfig.h"

namespace game {

// One page of the debug menu: a header, a back and a close button, and the content area the
// page's elements go into.
class DDMPage : public engine::Component {
public:
    // Builds the page template under `parent` with `label` as its header. Without a back action
    // the back button is hidden.
    static DDMPage* Create(const std::shared_ptr<DebugItemsConfig>& config,
                           engine::Transform* parent, const std::string& label,
                           std::function<void()> backAction, std::function<void()> closeAction);

    engine::Transform* ContentParent() const { return _contentParent.get(); }

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Transform> _contentParent;
    std::function<void()> _backAction;
    std::function<void()> _closeAction;

protected:
    void Start() override;
};

}  // namespace game
