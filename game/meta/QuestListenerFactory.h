#pragma once
// Quest listener classes by the name the quest settings write.
#include <functional>
#include <memory>
#include <string>

#include "game/meta/BaseQuestListener.h"

namespace game {

class QuestListenerFactory {
public:
    using Maker =
        std::function<std::unique_ptr<BaseQuestListener>(const QuestData&, QuestListenerSave&)>;

    template <typename T>
    static void Register(const std::string& className) {
        RegisterMaker(className, [](const QuestData& data, QuestListenerSave& save) {
            return std::make_unique<T>(data, save);
        });
    }
    static void RegisterMaker(const std::string& className, Maker maker);
    // Null for a name no class was registered under.
    static std::unique_ptr<BaseQuestListener> Create(const std::string& className,
                                                     const QuestData& data,
                                                     QuestListenerSave& save);
};

}  // namespace game
