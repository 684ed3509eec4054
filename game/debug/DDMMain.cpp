/*
 * Runs the debug menu as a stack of pages: opening one hides the current page and keeps it, going
 * back destroys the top page and shows the one beneath. Init must come first, since no page opens
 * without the config it stores.
 */
#include "game/debug/DDMMain.h"

#include "engine/core/GameObject.h"
#include "game/debug/DDMPage.h"
#include "game/debug/MainMenuContent.h"

namespace game {

void DDMMain::Init(std::shared_ptr<DebugItemsConfig> config) {
    _config = std::move(config);
    CreatePage("Main menu", MainMenuContent::Build, true);
}

DDMPage* DDMMain::CreatePage(const std::string& title, const ContentGenerator& contentGenerator,
                             bool isRoot) {
    if (!_config) return nullptr;
    if (DDMPage* current = _currentPage.get()) {
        _pagesStack.emplace_back(current);
        current->gameObject().SetActive(false);
    }
    engine::Ref<DDMMain> self(*this);
    std::function<void()> back;
    // For a root page `back` stays empty, which makes DDMPage hide its back button.
    if (!isRoot)
        back = [self] {
            if (self) self->BackMenu();
        };
    std::function<void()> close = [self] {
        if (self) self->CloseMenu();
    };
    DDMPage* page = DDMPage::Create(_config, &transform(), title, back, close);
    _currentPage = page;
    // The page is already current when its content is built, and the new elements go under its
    // content area.
    if (page && contentGenerator)
        contentGenerator(DDMContext{self, page->ContentParent(), _config});
    return page;
}

void DDMMain::BackMenu() {
    // A page below that went away by other means is skipped; the root page stays.
    while (!_pagesStack.empty() && !_pagesStack.back()) _pagesStack.pop_back();
    if (_pagesStack.empty()) return;
    if (DDMPage* current = _currentPage.get()) engine::Destroy(&current->gameObject());
    // With A and B stacked and C current, C is destroyed, B is shown and A stays stacked.
    _currentPage = _pagesStack.back();
    _pagesStack.pop_back();
    _currentPage->gameObject().SetActive(true);
}

void DDMMain::CloseMenu() { engine::Destroy(&gameObject()); }

}  // namespace game
