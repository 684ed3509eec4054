#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/WorldCanvasRenderer.h"

namespace engine {

UiSystem::UiSystem(Application& app) : app_(app) {
    lateHook_ = app_.AddStageCallback(
        Stage::LateUpdate, [this] { Refresh(); }, StageOrder::Layout);
    drawHook_ = app_.GetExtension<render::RenderSystem>().AddOverlayPass(
        [this](DrawList& list) { Draw(list); });
}

UiSystem::~UiSystem() {
    app_.RemoveStageCallback(Stage::LateUpdate, lateHook_);
    if (auto* r = app_.FindExtension<render::RenderSystem>()) r->RemoveOverlayPass(drawHook_);
}

UiSystem& UiSystem::Current() { return Application::Current().GetExtension<UiSystem>(); }
UiSystem* UiSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<UiSystem>() : nullptr;
}

void UiSystem::Register(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
    canvases_.push_back(&c);
    order_.push_back(++nextOrder_);
}

void UiSystem::Unregister(Canvas& c) {
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i] == &c) {
            canvases_.erase(canvases_.begin() + static_cast<long>(i));
            order_.erase(order_.begin() + static_cast<long>(i));
            return;
        }
}

void UiSystem::SortCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    sortKeys_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i]->isActiveAndEnabled() && canvases_[i]->drawsSeparately())
            sortKeys_.push_back({canvases_[i], order_[i]});
    // By sorting order; equal orders draw in the order the canvases came up. An insertion sort:
    // the canvases are few, and it needs no buffer of its own as a stable sort does.
    const auto before = [](const auto& a, const auto& b) {
        if (a.first->sortingOrder() != b.first->sortingOrder())
            return a.first->sortingOrder() < b.first->sortingOrder();
        return a.second < b.second;
    };
    for (size_t i = 1; i < sortKeys_.size(); ++i)
        for (size_t j = i; j > 0 && before(sortKeys_[j], sortKeys_[j - 1]); --j)
            std::swap(sortKeys_[j], sortKeys_[j - 1]);
    for (auto& [c, o] : sortKeys_) out.push_back(c);
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    SortCanvases(out);
    return out;
}

void UiSystem::Refresh() {
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>()) scaler->Apply();
        c->SyncToScreen();
    }
    SortCanvases(refreshOrder_);
    for (Canvas* c : refreshOrder_)
        if (c->isRootCanvas())
            if (auto* rt = c->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

namespace {

// Walks one canvas's tree in draw order, calling fn(graphic, effectiveGroup, clip) for each
// enabled graphic; clip is the screen rectangle of the masks above it (null: unclipped). Nested
// canvases that sort on their own are left for their own turn, and objects already queued for
// destruction are passed over.
template <typename Fn>
void Walk(const GameObject& go, const Canvas& canvas, CanvasGroup::Effective group,
          const Camera* camera, std::optional<Rect> clip, Fn&& fn) {
    if (!go.activeSelf() || go.IsDestroyQueued()) return;
    if (const Canvas* c = go.GetComponent<Canvas>();
        c && c != &canvas && c->isActiveAndEnabled() && c->drawsSeparately())
        return;
    // Drawing and hit tests change no components: the walk makes no lists.
    go.ForEachComponent<CanvasGroup>([&](CanvasGroup& cg) {
        if (!cg.isActiveAndEnabled()) return;
        if (cg.ignoreParentGroups()) group = CanvasGroup::Effective{};
        group.alpha *= cg.alpha();
        group.interactable = group.interactable && cg.interactable();
        group.blocksRaycasts = group.blocksRaycasts && cg.blocksRaycasts();
    });
    // The mask clips its own graphic too (the viewport's background stays inside its box anyway).
    if (const RectMask2D* m = go.GetComponent<RectMask2D>(); m && m->isActiveAndEnabled())
        if (auto r = m->ScreenRect(camera)) clip = clip ? RectMask2D::Intersect(*clip, *r) : *r;
    const Rect* clipPtr = clip ? &*clip : nullptr;
    go.ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.isActiveAndEnabled()) fn(g, group, clipPtr);
    });
    for (const auto& child : go.children()) Walk(*child, canvas, group, camera, clip, fn);
}

// The screen quad of a mask-writing graphic's rectangle.
MaskHole HoleOf(const Graphic& g, const UiDrawContext& ctx) {
    MaskHole h{};
    if (const RectTransform* rt = g.rectTransform()) {
        std::array<glm::vec3, 4> w;
        rt->GetWorldCorners(w);
        for (size_t i = 0; i < 4; ++i) h.corners[i] = ctx.Project(w[i]);
    }
    return h;
}

CanvasGroup::Effective Above(const Canvas& c);

// Every hole of the canvas, also of invisible mask graphics: a hole is its shape, not its look.
void CollectHoles(const Canvas& c, const UiDrawContext& ctx, std::vector<MaskHole>& out) {
    out.clear();
    Walk(c.gameObject(), c, Above(c), ctx.camera, std::nullopt,
         [&](const Graphic& g, const CanvasGroup::Effective&, const Rect*) {
             if (g.maskMode() == MaskMode::WriteMask) out.push_back(HoleOf(g, ctx));
         });
}

CanvasGroup::Effective Above(const Canvas& c) {
    const GameObject* p = c.gameObject().parentObject();
    return p ? CanvasGroup::Resolve(*p) : CanvasGroup::Effective{};
}

}  // namespace

void UiSystem::Draw(DrawList& list) const {
    SortCanvases(drawOrder_);
    for (Canvas* c : drawOrder_) {
        const Camera* camera = c->eventCamera();
        if (c->renderMode() == RenderMode::WorldSpace && !camera) continue;  // nobody sees it
        if (WorldCanvasRenderer::DrawsInWorld(*c)) continue;  // the world pass drew it
        DrawCanvas(*c, list, camera);
    }
}

void UiSystem::DrawCanvas(const Canvas& c, DrawList& list, const Camera* camera) const {
    UiDrawContext ctx{list, 1.0f, camera};
    CollectHoles(c, ctx, holes_);
    ctx.holes = holes_;
    Walk(c.gameObject(), c, Above(c), ctx.camera, std::nullopt,
         [&](const Graphic& g, const CanvasGroup::Effective& e, const Rect* clip) {
             if (e.alpha <= 0.0f) return;
             ctx.alpha = e.alpha;
             list.SetClipRect(clip);
             g.Draw(ctx);
         });
    list.SetClipRect(nullptr);
}

std::vector<RaycastResult> UiSystem::RaycastAll(glm::vec2 p) const {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Canvas* c : SortedCanvases()) {
        const Camera* cam = c->eventCamera();
        if (c->renderMode() == RenderMode::WorldSpace && !cam) continue;
        DrawList unused;
        const UiDrawContext ctx{unused, 1.0f, cam};
        std::vector<MaskHole> holes;
        CollectHoles(*c, ctx, holes);
        Walk(c->gameObject(), *c, Above(*c), cam, std::nullopt,
             [&](Graphic& g, const CanvasGroup::Effective& e, const Rect* clip) {
                 ++depth;
                 if (!g.raycastTarget() || !e.blocksRaycasts) return;
                 if (clip && !clip->Contains(p)) return;
                 if (!g.Raycast(p, cam)) return;
                 // A tap inside a hole goes through what is drawn outside the masks.
                 if (g.maskMode() == MaskMode::OutsideMask && InsideAnyHole(holes, p)) return;
                 hits.push_back({Ref<GameObject>(&g.gameObject()), Ref<Graphic>(&g), Ref<Canvas>(c),
                                 p, c->sortingOrder(), depth});
             });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
