/*
 * Turns a screen code into a live screen object and keeps one registered screen per code. An open
 * request first looks for the registered screen and shows it again; failing that, it loads the
 * template text, parses it, instantiates it under a layer of the root and registers the result.
 * Loading spans several frames, so the codes under way are kept in the shared state beside the
 * registry, the root and the opening switch. Hiding a screen leaves it registered for reuse, while
 * destroying it drops the entry and makes the next open load it again.
 */
#include "ui/UIManager.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Resources.h"
#include "StaticState.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "seam/Seam.h"
#include "startup/RoutineExecuter.h"
#include "tablestore/AssetBundleManager.h"
#include "ui/BackKey.h"
#include "ui/UIConfigs.h"
#include "ui/UIScreenClasses.h"
#include "widgets/EventSystem.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"
#include "widgets/Theme.h"

namespace Velkgame::Core {
namespace {

// The references can outlive their objects, so each read goes through Get and has to expect null.
// A code is in s_uiLoadingHash only while its open routine is loading.
struct State {
    Engine::Ref<Engine::GameObject> s_uiRoot;
    std::map<UINameCode, Engine::Ref<UIBase>> s_uiDict;
    std::set<UINameCode> s_uiLoadingHash;
    bool openingEnabled = true;
};

State& S()
{
    static State state;
    // The static flag makes the registration happen once. The callback replaces the whole state,
    // which also turns opening back on.
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { S() = State{}; }), true);
    return state;
}

std::string CodeNumber(UINameCode code) { return std::to_string(static_cast<int>(code)); }

Engine::GameObject* MakeRoot()
{
    Engine::UI::Theme::Load(UIManager::ThemeResource);
    if (UIScreenClasses* classes = Seam<UIScreenClasses>::Use("UIManager::UIRoot")) classes->Register();
    Engine::GameObject* root = Engine::UI::Template::Load(UIManager::UIRootResource).Instantiate(nullptr);
    if (!root) {
        // Screens still open (all in one layer) rather than the game showing nothing.
        ZLog::E(UIManager::TAG, "cannot find the UI root " + std::string(UIManager::UIRootResource));
        // This bare root has no layer children; CreateUI then puts screens directly on it.
        root = Engine::GameObject::Create("UIRoot");
        root->AddComponent<Engine::UI::RectTransform>()->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    }
    Engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Engine::UI::EventSystem>();
    root->AddComponent<BackKey>();
    return root;
}

// The template text of a screen, from the built-in resources or its bundle.
Engine::Routine LoadTemplateText(UINameCode code, const UIConfigObject& config, std::optional<std::string>& text)
{
    // An empty bundle name selects the built-in resources. On failure the text is left unset,
    // which the caller reports.
    if (config.BundleName.empty()) {
        const auto request = Engine::Resources::LoadTextAsync(config.ResourcePath());
        co_await Engine::WaitUntil([&request] { return request->IsDone(); });
        text = request->Text();
        co_return;
    }
    const std::string folder = config.Url.empty() ? AssetBundleManager::StreamingAssetsPath().string() : config.Url;
    const std::string address = folder + "/" + config.BundleName;
    auto bundle = AssetBundleManager::GetAssetBundle(address);
    // The download hands nothing back here, so the bundle is looked up a second time afterwards; a
    // bundle already loaded skips the download.
    if (!bundle) {
        co_await AssetBundleManager::DownloadAssetBundle(address);
        bundle = AssetBundleManager::GetAssetBundle(address);
    }
    if (!bundle) {
        ZLog::E(UIManager::TAG, "request assetbundle  == null; uiName=" + CodeNumber(code));
        co_return;
    }
    // Bundle assets load asynchronously too: the text arrives next frame.
    co_await Engine::NextFrame();
    text = bundle->LoadAssetText(config.UIName);
}

UIBase* CreateUI(UINameCode code, const UIConfigObject& config, const Engine::UI::Prefab& prefab,
                 UIExtraParamPtr extraParam)
{
    Engine::GameObject* root = UIManager::UIRoot();
    int layer = config.UiLayer;
    // A layer beyond the last child falls back to the last one: with 3 children, layer 5 becomes
    // 2. With no children, layer 0 becomes -1, and the root itself is the parent below.
    if (root->ChildCount() < layer + 1) {
        ZLog::E(UIManager::TAG, "layer too lager! uiName=" + config.UIName);
        layer = root->ChildCount() - 1;
    }
    Engine::GameObject* parent = layer >= 0 ? root->GetChild(layer) : root;
    Engine::GameObject* object = prefab.Instantiate(parent);
    if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    auto* ui = object->GetComponent<UIBase>();
    if (!ui) {
        ZLog::E(UIManager::TAG, "no UIBase Attached; uiName=" + config.UIName);
        return nullptr;
    }
    // The code and parameters are set before OnUIOpen, so the screen can read them there.
    // Registration follows it, so GetUI for this code still returns null during a first OnUIOpen.
    ui->SetUICode(code);
    ui->ClearExtraParam();
    if (extraParam) ui->SetExtraParam(std::move(extraParam));
    ui->OnUIOpen();
    S().s_uiDict[code] = ui;
    return ui;
}

}  // namespace

const UIConfigObject* UIManager::GetUIConfig(UINameCode code)
{
    const auto& configs = UIConfigs();
    auto it = configs.find(code);
    return it == configs.end() ? nullptr : &it->second;
}

Engine::GameObject* UIManager::UIRoot()
{
    // A root that has been destroyed reads as null here and is built anew.
    if (Engine::GameObject* root = S().s_uiRoot.Get()) return root;
    Engine::GameObject* made = MakeRoot();
    S().s_uiRoot = made;
    return made;
}

UIBase* UIManager::GetUI(UINameCode code)
{
    auto& dict = S().s_uiDict;
    auto it = dict.find(code);
    if (it == dict.end()) return nullptr;
    // A screen destroyed behind the manager's back (its layer went) is gone.
    UIBase* ui = it->second.Get();
    if (!ui) dict.erase(it);
    return ui;
}

void UIManager::SetOpeningEnabled(bool enabled) { S().openingEnabled = enabled; }

void UIManager::OpenUI(UINameCode code, UIExtraParamPtr extraParam, OpenCallback callback)
{
    // Tested ahead of the routine, so with opening off even a registered screen is not shown again
    // through this call.
    if (!S().openingEnabled) return;
    RoutineExecuter::Start(OpenUIAsync(code, std::move(extraParam), std::move(callback)));
}

Engine::Routine UIManager::OpenUIAsync(UINameCode code, UIExtraParamPtr extraParam, OpenCallback callback)
{
    // A registered screen, shown or hidden, is reused without loading. Its old parameters are
    // cleared even when no new ones come, so nothing from the previous opening remains.
    if (UIBase* ui = GetUI(code)) {
        ui->gameObject()->SetActive(true);
        ui->ClearExtraParam();
        if (extraParam) ui->SetExtraParam(std::move(extraParam));
        ui->OnUIOpen();
        if (callback) callback();
        co_return;
    }
    // A second request for a code still loading ends here without running its callback; otherwise
    // both would create a screen for the same code.
    if (!S().openingEnabled || S().s_uiLoadingHash.contains(code)) co_return;
    S().s_uiLoadingHash.insert(code);
    const UIConfigObject* config = GetUIConfig(code);
    if (!config) {
        ZLog::E(TAG, "no ui config;" + CodeNumber(code));
        // Each way out after the insert must erase the code, or later requests for this screen
        // would be taken as still loading and refused.
        S().s_uiLoadingHash.erase(code);
        co_return;
    }
    std::optional<std::string> text;
    co_await LoadTemplateText(code, *config, text);
    const Engine::UI::Prefab prefab =
        text ? Engine::UI::Template::Parse(*text, config->ResourcePath()) : Engine::UI::Prefab{};
    if (prefab) {
        CreateUI(code, *config, prefab, std::move(extraParam));
        if (callback) callback();
    } else {
        ZLog::E(TAG, "cannot find ui prefab; uiName=" + config->UIName);
    }
    S().s_uiLoadingHash.erase(code);
}

bool UIManager::IsUIOpen(UINameCode code)
{
    UIBase* ui = GetUI(code);
    return ui && ui->gameObject()->ActiveSelf();
}

void UIManager::CloseUI(UINameCode code)
{
    // IsUIOpen has already found the screen, so the second GetUI needs no null check.
    if (IsUIOpen(code)) GetUI(code)->gameObject()->SetActive(false);
}

void UIManager::DestroyUI(UINameCode code)
{
    UIBase* ui = GetUI(code);
    if (!ui) return;
    // The entry goes first, so the code counts as unregistered from here on; the pointer in hand
    // still reaches the object.
    S().s_uiDict.erase(code);
    Engine::GameObject::Destroy(ui->gameObject());
}

void UIManager::CloseAllUI()
{
    // Walks a copy of the codes, because GetUI may erase an entry from the registry on the way.
    for (UINameCode code : RegisteredCodes()) {
        if (UIBase* ui = GetUI(code)) ui->gameObject()->SetActive(false);
    }
}

void UIManager::DestroyAll()
{
    for (UINameCode code : RegisteredCodes()) {
        if (UIBase* ui = GetUI(code)) Engine::GameObject::Destroy(ui->gameObject());
    }
    S().s_uiDict.clear();
}

void UIManager::RefreshOpenScreens()
{
    for (UINameCode code : RegisteredCodes()) {
        // Hidden screens are left alone, as they get OnUIOpen when next opened. The shown ones
        // keep their parameters, since nothing clears them here.
        if (!IsUIOpen(code)) continue;
        UIBase* ui = GetUI(code);
        ui->gameObject()->SetActive(false);
        ui->gameObject()->SetActive(true);
        ui->OnUIOpen();
    }
    TextsChangedEvent::NotifyEvent();
}

std::vector<UINameCode> UIManager::RegisteredCodes()
{
    std::vector<UINameCode> codes;
    // The map is sorted by code, which gives the order. A destroyed screen's code may still be
    // listed until GetUI drops it, so callers check for null.
    for (const auto& [code, entry] : S().s_uiDict) codes.push_back(code);
    return codes;
}

}  // namespace Velkgame::Core
