#pragma once
#include <string>
#include <utility>

#include "game/flow/ISequenceElement.h"

namespace game {

// Writes the save synchronously; a failed write fails the step.
class SaveGameElement : public ISequenceElement {
public:
    explicit SaveGameElement(std::string saveFileName) : _saveFileName(std::move(saveFileName)) {}
    engine::Task<> Execute() override;

private:
    std::string _saveFileName;
};

}  // namespace game
