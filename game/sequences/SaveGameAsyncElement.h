#pragma once
#include <string>
#include <utility>

#include "game/flow/ISequenceElement.h"

namespace game {

// Writes the save on a worker and completes, on the main thread, once the file is written.
class SaveGameAsyncElement : public ISequenceElement {
public:
    explicit SaveGameAsyncElement(std::string saveFileName)
        : _saveFileName(std::move(saveFileName)) {}
    engine::Task<> Execute() override;

private:
    std::string _saveFileName;
};

}  // namespace game
