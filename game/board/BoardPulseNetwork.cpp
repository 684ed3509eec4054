// The board's part of the pulse network: connections from the sources, the links drawn between
// neighbouring active elements, the ring order of a pulse, and the lose trigger.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/task/Scheduler.h"
#include "game/battle/BattleService.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/CellElementSO.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"

namespace game {
namespace {

int NeighbourRange() { return BoardContext::Settings()->NeighbourRange; }

// A locked cell counts as having no node, so what stands on it neither joins nor passes on a
// connection. Sources are included, unlike in ExtenderOn.
PulseElement* PulseNodeOn(const Cell* cell) {
    if (!cell || cell->IsLocked) return nullptr;
    return dynamic_cast<PulseElement*>(cell->CellElement.get());
}

PulseElement* ExtenderOn(const Cell* cell) {
    PulseElement* node = PulseNodeOn(cell);
    return node && !node->IsSource ? node : nullptr;
}

}  // namespace

// Uses the board's own position when there is no spawn cell.
glm::vec3 Board::EnemySpawnPosition() const {
    const Cell* spawn = EnemySpawnCell.get();
    return spawn ? spawn->transform().position() : transform().position();
}

// Starts the count of lost sources afresh for a battle.
void Board::WatchPulseSources() {
    _battleSources.clear();
    _destroyedPulseSourceCount = 0;
    _loseRaised = false;
    for (const auto& ref : PulseSources) {
        PulseElement* source = ref.get();
        if (!source) continue;
        _battleSources.emplace_back(static_cast<IDamageReceiver*>(source));
        // Removing the board's earlier callback first keeps it at one per source when this runs
        // again; a doubled callback would count one death twice.
        source->RemoveOnDeath(this);
        // The callback holds a handle instead of this, so a death reported after the board is gone
        // does nothing.
        engine::Ref<Board> self(*this);
        source->AddOnDeath(
            [self](IDamageReceiver& r) {
                if (Board* b = self.get()) b->PulseSourceDestroyListner(r);
            },
            this);
    }
}

void Board::PulseSourceDestroyListner(IDamageReceiver& receiver) {
    (void)receiver;
    _destroyedPulseSourceCount += 1;
    // With two sources, the first death makes the count 1 and returns; the second makes it 2 and
    // loses the game. The flag keeps the loss from being raised twice.
    if (_destroyedPulseSourceCount < static_cast<int>(PulseSources.size()) || _loseRaised) return;
    _loseRaised = true;
    for (const auto& ref : PulseSources)
        if (PulseElement* s = ref.get()) s->RemoveOnDeath(this);
    if (Service::Has<GameFlowService>()) Service::GameFlow().LoseGame();
}

// Adds without looking for duplicates; a repeated entry does not change what HasTakenPulse
// answers.
void Board::MarkPulseTaken(PulseElement& node) { _triggeredPulse.emplace_back(node); }

bool Board::HasTakenPulse(const PulseElement& node) const {
    return std::any_of(_triggeredPulse.begin(), _triggeredPulse.end(),
                       [&node](const engine::Ref<PulseElement>& r) { return r.get() == &node; });
}

void Board::AddConnectedExtender(PulseElement& node) { _connectedPusleExtender.emplace_back(node); }

bool Board::IsConnectedExtender(const PulseElement& node) const {
    return std::any_of(_connectedPusleExtender.begin(), _connectedPusleExtender.end(),
                       [&node](const engine::Ref<PulseElement>& r) { return r.get() == &node; });
}

// Resets the nodes but leaves the list filled; CheckForNewConnections empties it afterwards, since
// this loop needs it to find them.
void Board::RemoveOldConnections() {
    for (const auto& ref : _connectedPusleExtender)
        if (PulseElement* p = ref.get()) p->SetConnectedToSource(false, 0.0f);
}

void Board::CheckForNewConnections() {
    RemoveOldConnections();
    _connectedPusleExtender.clear();
    // Goes through a copy, so the loop stays valid even if PulseSources changes during a check.
    for (const auto& ref : std::vector<engine::Ref<PulseElement>>(PulseSources))
        if (PulseElement* s = ref.get()) s->CheckForExtenderConnection();
}

// Searches breadth first from node to node, so extenders come out ordered by their steps from the
// source. A source right beside the start passes the search on without being listed; one met
// further out stops it.
std::vector<PulseElement*> Board::FindAllReachableExtenders(const Cell& sourceNode) const {
    std::vector<PulseElement*> found;
    std::vector<const Cell*> queue;
    std::set<const Cell*> visited{&sourceNode};
    for (Cell* n : Neighbours(&sourceNode))
        if (PulseNodeOn(n)) queue.push_back(n);
    for (size_t head = 0; head < queue.size(); ++head) {
        const Cell* cell = queue[head];
        // The first neighbours are queued without being marked visited, so two that touch each
        // other can be queued again. This check keeps them from being listed twice.
        if (PulseElement* e = ExtenderOn(cell);
            e && std::find(found.begin(), found.end(), e) == found.end())
            found.push_back(e);
        for (Cell* n : Neighbours(cell)) {
            if (!visited.insert(n).second) continue;
            if (ExtenderOn(n)) queue.push_back(n);
        }
    }
    return found;
}

// Rebuilds the links from scratch but reuses the existing link objects, creating new ones only
// when those run out and destroying what is left over.
void Board::UpdateLinkVisuals() {
    std::vector<engine::Ref<engine::GameObject>> spare;
    for (auto& l : _links)
        if (l) spare.push_back(l);
    _links.clear();
    // The active set in order: sources, connected extenders, then what stands in their rings.
    std::vector<CellElement*> active;
    auto add = [&](CellElement* e) {
        if (e && std::find(active.begin(), active.end(), e) == active.end()) active.push_back(e);
    };
    for (const auto& r : PulseSources)
        if (PulseElement* p = r.get(); p && p->IsSource) add(p);
    for (const auto& r : _connectedPusleExtender) add(r.get());
    // Fixed before the rings are added, so elements found in a ring do not bring in rings of their
    // own.
    const size_t members = active.size();
    for (size_t i = 0; i < members; ++i) {
        Cell* cell = active[i]->CurrentCell.get();
        if (!cell) continue;
        for (Cell* n : CellsInSpiralRing(cell, NeighbourRange()))
            if (n && !n->IsLocked) add(n->CellElement.get());
    }
    size_t reuse = 0;
    for (size_t a = 0; a < active.size(); ++a) {
        // Starting at a + 1 tests each pair once: 4 active elements give 6 pairs.
        for (size_t b = a + 1; b < active.size(); ++b) {
            Cell* ca = active[a]->CurrentCell.get();
            Cell* cb = active[b]->CurrentCell.get();
            if (!ca || !cb || Distance(*ca, *cb) > 2) continue;
            engine::Ref<engine::GameObject> link;
            if (reuse < spare.size()) link = spare[reuse++];
            else if (engine::Templates::Has(linkPrefab))
                link = engine::Instantiate(linkPrefab, linkVisualsParent.get());
            if (!link) continue;
            engine::Transform& t = link->transform();
            t.SetPosition(ca->transform().position());
            t.LookAt(cb->transform().position());
            // Raised only after LookAt; raising it first would tilt the link down towards the
            // other cell.
            t.SetPosition(t.position() + glm::vec3(0.0f, 0.11f, 0.0f));
            _links.push_back(link);
        }
    }
    for (; reuse < spare.size(); ++reuse)
        if (auto* go = spare[reuse].get()) engine::Destroy(go);
}

// The centre cell is read only before the wait, while the ring itself travels on into PulseRing,
// which hands it back for reuse.
engine::Task<> Board::TriggerNeighbours(Cell& centerCell, int amount) {
    std::vector<engine::Ref<Cell>> ring = TakeRing();
    FillRing(&centerCell, NeighbourRange(), ring);
    co_await PulseRing(std::move(ring), amount);
}

engine::Task<> Board::TriggerCells(std::vector<Cell*> neighbours, int amount) {
    std::vector<engine::Ref<Cell>> ring = TakeRing();
    // Turned into handles before the wait, because the raw pointers could outlive their cells.
    for (Cell* c : neighbours) ring.emplace_back(c);
    co_await PulseRing(std::move(ring), amount);
}

// Kept rings were emptied when handed back, so the caller gets an empty list either way.
std::vector<engine::Ref<Cell>> Board::TakeRing() {
    if (_keptRings.empty()) return {};
    std::vector<engine::Ref<Cell>> ring = std::move(_keptRings.back());
    _keptRings.pop_back();
    return ring;
}

void Board::GiveBackRing(std::vector<engine::Ref<Cell>> ring) {
    constexpr size_t kKept = 64;  // more rings than pulse at once on any board
    if (_keptRings.size() >= kKept) return;
    // Clearing drops the handles but keeps the storage, which spares the next pulse an allocation.
    ring.clear();
    _keptRings.push_back(std::move(ring));
}

engine::Task<> Board::PulseRing(std::vector<engine::Ref<Cell>> cells, int amount) {
    const size_t n = cells.size();
    // Must come first: n - 1 below would wrap around for an empty ring.
    if (n == 0) {
        GiveBackRing(std::move(cells));
        co_return;
    }
    // Weak handles: the board and its cells may be torn down while this waits.
    engine::Ref<Board> self(*this);
    engine::CancellationToken token = destroyCancellationToken();
    const int delayMs = static_cast<int>(BoardContext::Settings()->NeighbourTriggerDelay * 1000.0f);
    // Runs from the last but one down to 0 and leaves the final entry for after the loop. Six
    // cells are pulsed in the order 4, 3, 2, 1, 0, 5.
    for (size_t k = n - 1; k-- > 0;) {
        if (!self) co_return;
        Cell* cell = cells[k].get();
        if (!cell) continue;
        cell->PulseListner(amount);
        // Locked cells are pulsed too but add no delay, so the pulse does not pause at them.
        if (!cell->IsLocked) co_await engine::Delay(delayMs, engine::DelayType::DeltaTime, token);
    }
    if (!self) co_return;
    if (Cell* last = cells[n - 1].get()) last->PulseListner(amount);
    // Only a finished pulse hands its ring back; when the board is gone the list is simply freed.
    if (Board* board = self.get()) board->GiveBackRing(std::move(cells));
}

}  // namespace game
