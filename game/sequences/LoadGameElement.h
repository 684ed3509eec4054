#pragma once
#include <string>
#include <utility>

#include "game/flow/ISequenceElement.h"

namespace game {

// Loads the save file and restores every saveable, synchronously.
class LoadGameElement : public ISequenceElement {
public:
    explicit LoadGameElement(std::string saveFileName) : _saveFileName(std::move(saveFileName)) {}
    engine::Task<> Execute() override;

private:
    std::string _saveFileName;
};

}  // namespace game
