/*
 * Creates a titled page from the page template and connects its back and close buttons to the
 * actions it was given. Create stores the actions and Start reads them later, so the page itself
 * knows nothing of the page stack.
 */
#include "game/debug/DDMPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"

namespace game {

DDMPage* DDMPage::Create(const std::shared_ptr<DebugItemsConfig>& config, engine::Transform* parent,
                         const std::string& label, std::function<void()> backAction,
                         std::function<void()> closeAction) {
    if (!config) return nullptr;
    engine::Ref<engine::GameObject> go = engine::Instantiate(config->PagePrefab, parent);
    if (!go) return nullptr;
    auto* page = go->GetComponent<DDMPage>();
    if (!page) {
        engine::Debug::LogError("The debug page template has no page: " + config->PagePrefab);
        // The object exists by now although it is no page, so it is removed before null is
        // returned; otherwise it would stay under the parent.
        engine::DestroyImmediate(go.get());
        return nullptr;
    }
    go->SetName(label);
    if (page->_header) page->_header->SetText(label);
    page->_backAction = std::move(backAction);
    page->_closeAction = std::move(closeAction);
    return page;
}

void DDMPage::Start() {
    if (engine::Button* back = _backButton.get()) {
        // An empty action marks a page with nowhere to go back to, and its button is hidden. This
        // is decided once, here, so an action set later would not bring the button back.
        if (_backAction)
            back->onClick.AddListener(
                [this] {
                    if (_backAction) _backAction();
                },
                this);
        else back->gameObject().SetActive(false);
    }
    if (engine::Button* close = _closeButton.get())
        close->onClick.AddListener(
            [this] {
                if (_closeAction) _closeAction();
            },
            this);
}

}  // namespace game
