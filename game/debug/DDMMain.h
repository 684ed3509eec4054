#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/debug/DDMContext.h"

namespace game {

class DDMPage;

// The root of one open debug menu: a stack of pages, the top one shown. Each opening of the menu
// is a new, independent instance; closing destroys it with every page.
class DDMMain : public engine::Component {
public:
    using ContentGenerator = std::function<void(const DDMContext&)>;

    // Stores the templates and opens the root page, "Main menu".
    void Init(std::shared_ptr<DebugItemsConfig> config);
    // Hides the current page (kept below the new one), opens a page titled `title` and fills it.
    // A root page has no back button.
    DDMPage* CreatePage(const std::string& title, const ContentGenerator& contentGenerator,
                        bool isRoot);
    // Drops the current page and shows the one below it again.
    void BackMenu();
    // Removes the whole menu.
    void CloseMenu();
    void SetRestart(bool restart) { _isNeedRestart = restart; }

    DDMPage* CurrentPage() const { return _currentPage.get(); }
    size_t PagesBelow() const { return _pagesStack.size(); }

    std::shared_ptr<DebugItemsConfig> _config;
    std::vector<engine::Ref<DDMPage>> _pagesStack;
    engine::Ref<DDMPage> _currentPage;
    bool _isNeedRestart = false;
    int _levelNumber = 1;
    int _waveNumber = 1;
};

}  // namespace game
