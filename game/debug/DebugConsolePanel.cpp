/*
 * Builds the console's panel in code and keeps its text equal to the lines the console holds.
 * Build lays out the canvas, the log and the prompt, hands the parts to the component and draws
 * once. From then on Update calls Refresh, which rewrites the text when the console has seen new
 * lines or when it is forced to. The prompt covers the log until SubmitCode gets the console
 * unlocked. The console is looked up through the running application at each use, not stored.
 */
#include "game/debug/DebugConsolePanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/debug/DebugConsole.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;

// Above the window layers and the debug menu.
constexpr int kConsoleSortingOrder = 200;
constexpr engine::Color kLogBack{0.05f, 0.06f, 0.09f, 1.0f};
constexpr engine::Color kLogText{0.85f, 0.9f, 0.85f, 1.0f};

DebugConsole* Console() {
    // Without a current application the answer is null, so callers check the result before using
    // it.
    if (!engine::Application::HasCurrent()) return nullptr;
    return engine::Application::Current().FindExtension<DebugConsole>();
}

engine::InputField& CodeField(engine::Transform& parent) {
    engine::Image& back = Box("CodeInput", parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 84.0f},
                              "UISprite", engine::Colors::white);
    back.SetRaycastTarget(true);
    engine::Text& text = Label("Text", back.transform(), "", 36.0f, colors::DarkText, false);
    auto& field = back.gameObject().AddComponent<engine::InputField>();
    field.SetTargetGraphic(&back);
    field.SetTextComponent(&text);
    return field;
}

}  // namespace

DebugConsolePanel* DebugConsolePanel::Build(DebugConsole&) {
    auto& root = UiObject("DebugConsole", nullptr);
    auto& canvas = PhoneCanvas(root);
    canvas.SetSortingOrder(kConsoleSortingOrder);
    Backdrop("Dim", &root.transform(), colors::Dim);
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {680.0f, 1200.0f}, "Background", colors::Panel);
    auto& t = panel.transform();

    engine::Image& tab = Box("ConsoleTab", t, {0.0f, 1.0f}, {20.0f, -20.0f}, {220.0f, 84.0f},
                             "UISprite", colors::Gold);
    Label("Label", tab.transform(), "Console", 36.0f, colors::DarkText);
    engine::Button& close = MakeButton("CloseButton", t, {1.0f, 1.0f}, {-20.0f, -20.0f},
                                       {160.0f, 84.0f}, colors::Red, "Close", 34.0f);

    // The log: a scroll view whose content is one text, as tall as its lines.
    engine::Image& view =
        Box("Log", t, {0.5f, 1.0f}, {0.0f, -124.0f}, {640.0f, 1050.0f}, "White", kLogBack);
    view.SetRaycastTarget(true);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& content = UiObject("Content", &view.transform());
    auto& ct = Rect(content);
    // Anchored along the view's top edge with the pivot at its own top, so the content grows
    // downwards. The width delta of -24 leaves 12 free on either side: 640 - 24 = 616.
    ct.SetAnchorMin({0.0f, 1.0f});
    ct.SetAnchorMax({1.0f, 1.0f});
    ct.SetPivot({0.5f, 1.0f});
    ct.SetSizeDelta({-24.0f, 0.0f});
    ct.SetAnchoredPosition({0.0f, -12.0f});
    auto& lines = content.AddComponent<engine::Text>();
    lines.SetFontSize(22.0f);
    lines.SetColor(kLogText);
    lines.SetAlignment(engine::TextAlignment::TopLeft);
    lines.SetEnableWordWrapping(true);
    lines.SetRichText(false);  // log lines are shown as written, tags and all
    lines.SetRaycastTarget(false);
    content.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&ct);

    // The entry-code prompt over the log, shown while the console is locked.
    engine::Image& prompt = Box("CodePrompt", view.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                {640.0f, 1050.0f}, "White", kLogBack);
    prompt.SetRaycastTarget(true);
    TextAt("Title", prompt.transform(), {0.5f, 0.5f}, {0.0f, 140.0f}, {600.0f, 60.0f},
           "Enter the console code", 38.0f, colors::Text);
    engine::InputField& field = CodeField(prompt.transform());
    engine::Button& enter =
        MakeButton("EnterButton", prompt.transform(), {0.5f, 0.5f}, {0.0f, -120.0f},
                   {260.0f, 84.0f}, colors::Green, "Enter", 36.0f);
    engine::Text& message = TextAt("Message", prompt.transform(), {0.5f, 0.5f}, {0.0f, -220.0f},
                                   {600.0f, 60.0f}, "", 32.0f, colors::Red);

    auto& self = root.AddComponent<DebugConsolePanel>();
    self._consoleTab = &tab.gameObject();
    self._codePrompt = &prompt.gameObject();
    self._codeInput = &field;
    self._codeMessage = &message;
    self._scroll = &scroll;
    self._lines = &lines;
    self._closeButton = &close;
    self._enterButton = &enter;
    // Comes last because Refresh needs the parts linked above: without _lines it returns before
    // writing any text.
    self.ShowConsoleTab();
    return &self;
}

void DebugConsolePanel::Start() {
    if (engine::Button* close = _closeButton.get())
        close->onClick.AddListener(
            [] {
                // This destroys the object the panel is on, so the handler must not use the panel
                // after the call.
                if (DebugConsole* console = Console()) console->ClosePanel();
            },
            this);
    if (engine::Button* enter = _enterButton.get())
        enter->onClick.AddListener([this] { SubmitCode(); }, this);
}

void DebugConsolePanel::ShowConsoleTab() {
    gameObject().SetActive(true);
    Refresh(true);
}

void DebugConsolePanel::SubmitCode() {
    DebugConsole* console = Console();
    if (!console) return;
    const std::string typed = _codeInput ? _codeInput->text() : std::string();
    if (console->TryEnterCode(typed)) {
        // Forced, so the prompt goes and the log appears in this call, even if no new line has
        // come in.
        Refresh(true);
        return;
    }
    if (_codeMessage) _codeMessage->SetText("Wrong code");
    if (_codeInput) _codeInput->SetText("");
}

void DebugConsolePanel::Update() { Refresh(false); }

void DebugConsolePanel::Refresh(bool force) {
    DebugConsole* console = Console();
    const bool unlocked = console && console->IsUnlocked();
    if (_codePrompt) _codePrompt->SetActive(!unlocked);
    if (!unlocked || !_lines) return;
    // The count keeps rising when the queue stays at its 300 lines, so new lines are noticed where
    // comparing queue sizes would miss them.
    const uint64_t seen = console->LinesSeen();
    // _shownLines starts at the highest uint64_t, so the first unlocked refresh draws even when no
    // line has been seen.
    if (!force && seen == _shownLines) return;
    _shownLines = seen;
    std::string text;
    for (const engine::LogLine& line : console->Lines()) {
        // The break goes before a line, not after it, so the text doesn't end in an empty row.
        if (!text.empty()) text += '\n';
        text += '[';
        text += engine::ToString(line.type);
        text += "] ";
        text += line.message;
    }
    _lines->SetText(std::move(text));
    // The newest line is at the bottom, so the view follows it once the lines fill it.
    auto* content = dynamic_cast<engine::RectTransform*>(&_lines->transform());
    auto* view = _scroll ? dynamic_cast<engine::RectTransform*>(&_scroll->transform()) : nullptr;
    if (!content || !view) return;
    // The text has just been replaced, so the layout is rebuilt now; the height compared below
    // must be that of the new text.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Content 1200 high in the 1050 high view is moved to its end; content 600 high fits and stays
    // where it is.
    if (content->rect().height > view->rect().height) _scroll->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace game
