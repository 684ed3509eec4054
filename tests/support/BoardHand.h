#pragma once
// A player's hand on a level's board, for tests that play the game through the screen: taps and
// drags on cells with a finger or the mouse, the pulse network as the player sees it, and the
// simple placement a person starts with (a new node goes next to the network, towards the nearest
// building it does not feed yet). Header only: it needs the game, which the support library does
// not link.
#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/BoardConfig.h"
#include "game/input/CameraService.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

class BoardHand {
public:
    static constexpr int kSecond = 64;  // frames of 1/64 s

    explicit BoardHand(UiDriver& ui) : ui_(ui) {}

    bool withMouse = false;  // the mouse instead of a finger, for taps and drags alike

    // The active board of the level being played.
    static game::Board* CurrentBoard() {
        auto* boards = game::Service::TryGet<game::BoardService>();
        return boards ? boards->GetBoard() : nullptr;
    }

    // A tap on a button by its object path.
    ::testing::AssertionResult Press(std::string_view path) {
        return withMouse ? ui_.ClickButtonWithMouse(path) : ui_.ClickButton(path);
    }

    void TapCell(const game::Cell& cell) {
        const glm::vec2 at = ScreenOf(cell);
        PointerDown(at);
        ui_.Step();
        PointerUp(at);
        ui_.Step(2);
    }

    // Held on `from` past the drag delay, moved over `to` in a few frames and let go there.
    void DragCell(const game::Cell& from, const game::Cell& to) {
        const glm::vec2 a = ScreenOf(from), b = ScreenOf(to);
        PointerDown(a);
        ui_.Step();
        const int hold = static_cast<int>(game::ConfigsData::Board()->DragDelay * kSecond) + 4;
        for (int i = 0; i < hold; ++i) {
            PointerMove(a);
            ui_.Step();
        }
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            PointerMove(a + (b - a) * (static_cast<float>(i) / steps));
            ui_.Step();
        }
        PointerUp(b);
        ui_.Step(2);
    }

    // The cells the pulse network stands on: the sources and the extenders connected to them.
    static std::vector<game::Cell*> NetworkCells(const game::Board& board) {
        std::vector<game::Cell*> cells;
        for (const auto& [key, cell] : board.Grid()) {
            auto* p = cell ? dynamic_cast<game::PulseElement*>(cell->CellElement.get()) : nullptr;
            if (!p) continue;
            if (p->IsSource || board.IsConnectedExtender(*p)) cells.push_back(cell.get());
        }
        return cells;
    }
    // Steps from the cell to the nearest of `to` over the board's own neighbour links, which are
    // the links the pulses follow.
    static int DistanceTo(const game::Cell& cell, const std::vector<game::Cell*>& to) {
        const game::Board* board = CurrentBoard();
        std::vector<const game::Cell*> frontier{&cell}, seen{&cell};
        for (int d = 0; d < 64 && !frontier.empty(); ++d) {
            std::vector<const game::Cell*> next;
            for (const game::Cell* c : frontier) {
                if (std::find(to.begin(), to.end(), c) != to.end()) return d;
                for (game::Cell* n : board->Neighbours(c))
                    if (n && std::find(seen.begin(), seen.end(), n) == seen.end())
                        seen.push_back(n), next.push_back(n);
            }
            frontier = std::move(next);
        }
        return std::numeric_limits<int>::max();
    }
    // Buildings further from the network than it feeds.
    static std::vector<game::Cell*> UnreachedBuildings(const game::Board& board) {
        const std::vector<game::Cell*> network = NetworkCells(board);
        const int range = game::ConfigsData::Board()->NeighbourRange;
        std::vector<game::Cell*> out;
        for (const auto& [key, cell] : board.Grid())
            if (cell && !cell->IsLocked &&
                dynamic_cast<game::BuildingElement*>(cell->CellElement.get()) &&
                DistanceTo(*cell, network) > range)
                out.push_back(cell.get());
        return out;
    }

    // The free unlocked cell that touches the rest of the network and is closest to a building the
    // network does not reach, if it is closer than where the node stands.
    static game::Cell* PlaceFor(const game::Board& board, const game::Cell& node) {
        const std::vector<game::Cell*> targets = UnreachedBuildings(board);
        if (targets.empty()) return nullptr;
        std::vector<game::Cell*> network = NetworkCells(board);
        std::erase(network, &node);
        game::Cell* best = nullptr;
        int bestDistance = DistanceTo(node, targets);
        for (const auto& [key, ref] : board.Grid()) {
            game::Cell* cell = ref.get();
            if (!cell || cell == &node || cell->IsLocked || !cell->IsInteractable() ||
                cell->CellElement)
                continue;
            if (DistanceTo(*cell, network) != 1) continue;
            const int d = DistanceTo(*cell, targets);
            if (d < bestDistance) best = cell, bestDistance = d;
        }
        return best;
    }
    // Moves the node on `node` there with a drag; leaves it where it is when no cell is better.
    // Returns the cell the node was dragged to.
    game::Cell* PlaceTowardsBuildings(game::Board& board, game::Cell& node) {
        game::Cell* best = PlaceFor(board, node);
        if (best) DragCell(node, *best);
        return best;
    }

    // The HUD's buy button, then the new node dragged towards the buildings. Returns the cell the
    // node ends on, or null when the press bought nothing.
    game::Cell* BuyAndPlaceNode(game::Board& board) {
        std::vector<game::Cell*> before;
        for (const auto& [key, cell] : board.Grid())
            if (cell && cell->CellElement) before.push_back(cell.get());
        if (auto pressed = Press("BuyNodeButton"); !pressed) {
            ADD_FAILURE() << pressed.message();
            return nullptr;
        }
        game::Cell* placed = nullptr;
        for (const auto& [key, cell] : board.Grid())
            if (cell && cell->CellElement &&
                std::find(before.begin(), before.end(), cell.get()) == before.end())
                placed = cell.get();
        if (!placed) return nullptr;
        game::Cell* moved = PlaceTowardsBuildings(board, *placed);
        return moved ? moved : placed;
    }

    static glm::vec2 ScreenOf(const game::Cell& cell) {
        const glm::vec3 p =
            game::Service::Camera().Camera()->WorldToScreenPoint(cell.transform().position());
        return {p.x, p.y};
    }

private:
    void PointerDown(glm::vec2 p) {
        if (!withMouse) return ui_.TouchDown(0, p);
        engine::InputSystem::Current().InjectMouseMove(p);
        engine::InputSystem::Current().InjectMouseButton(0, true, p);
    }
    void PointerMove(glm::vec2 p) {
        if (!withMouse) return ui_.TouchMove(0, p);
        engine::InputSystem::Current().InjectMouseMove(p);
    }
    void PointerUp(glm::vec2 p) {
        if (!withMouse) return ui_.TouchUp(0, p);
        engine::InputSystem::Current().InjectMouseButton(0, false, p);
    }

    UiDriver& ui_;
};

}  // namespace hexpulse::test
