/*
 * Maps class names to makers and builds a listener by its name, which has to be registered before
 * Create asks for it.
 */
#include "game/meta/QuestListenerFactory.h"

#include <map>

namespace game {
namespace {

std::map<std::string, QuestListenerFactory::Maker>& Makers() {
    // Built on first use, so makers may be registered during static initialisation of other files.
    static std::map<std::string, QuestListenerFactory::Maker> makers;
    return makers;
}

}  // namespace

void QuestListenerFactory::RegisterMaker(const std::string& className, Maker maker) {
    // Registering a name again replaces its maker.
    Makers()[className] = std::move(maker);
}

std::unique_ptr<BaseQuestListener> QuestListenerFactory::Create(const std::string& className,
                                                                const QuestData& data,
                                                                QuestListenerSave& save) {
    auto it = Makers().find(className);
    if (it == Makers().end()) return nullptr;
    return it->second(data, save);
}

}  // namespace game
