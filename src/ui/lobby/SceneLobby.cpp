#include "ui/lobby/SceneLobby.h"

#include <algorithm>
#include <cstdio>

#include "audio/SoundManager.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTemplate.h"
#include "game/board/SpriteManager.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "text/TranslateManager.h"
#include "ui/lobby/LobbyBackdrop.h"
#include "ui/lobby/LobbyPath.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/rewards/RewardPopups.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellScreen.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

constexpr const char* kRewardEffectRequest = "RewardEffect";
constexpr int kClearsPerBonus = MetaConst::clearsPerBonus;

// The table's "{n}" with `value` in its place.
std::string WithValue(std::string format, const char* slot, const std::string& value) {
    const std::size_t at = format.find(slot);
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

using UiParts::SetText;
using UiParts::Text;

void OpenShop(SHOP_TYPE type) {
    PlayButtonSound();
    if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>()) shop->SetData(type);
}

}  // namespace

void SceneLobby::BindTemplate(engine::UiBinder& bind) {
    m_btnPlay = bind.Get<engine::UiButton>("Bottom/Play");
    m_textLevel = bind.Get<engine::UiText>("Bottom/Play/Level");
    m_btnExit = bind.Get<engine::UiButton>("Top/BtnExit");
    m_btnOption = bind.Get<engine::UiButton>("Top/BtnOption");
    m_transRootUIGem = bind.Child("Top/GemRoot");
    m_btnClearReward = bind.Get<engine::UiButton>("Bottom/Bonus");
    m_rectBonusGaugeValue = bind.Get<engine::UiRect>("Bottom/Bonus/Gauge/Fill");
    m_textBonusReward = bind.Get<engine::UiText>("Bottom/Bonus/Title");
    m_textTotalBonusReward = bind.Get<engine::UiText>("Bottom/Bonus/Gauge/Count");
    m_objAlert = bind.Child("Bottom/Bonus/Alert");
    m_btnAdsReward = bind.Get<engine::UiButton>("Top/AdsReward");
    m_objAdsRewardGemIcon = bind.Child("Top/AdsReward/GemIcon");
    m_textAdsReward = bind.Get<engine::UiText>("Top/AdsReward/Count");
    m_textAdsRewardTime = bind.Get<engine::UiText>("Top/AdsReward/Time");
    if (m_textAdsRewardTime != nullptr) m_textAdsRewardTime->changesOften = true;
    if (m_btnClearReward != nullptr)
        m_mirror.AddChildren(m_btnClearReward->GetNode(), {"Gift", "Title", "Gauge", "Alert", "Fill"});
    // The menu reads the other way too: the play button ends the row on the reader's side.
    m_mirror.AddChildren(bind.Child("Bottom"), {"BtnShop", "BtnBall", "BtnDailyFree", "Play"});
    m_btnShop = bind.Get<engine::UiButton>("Bottom/BtnShop");
    m_textShop = bind.Get<engine::UiText>("Bottom/BtnShop/Label");
    m_btnBall = bind.Get<engine::UiButton>("Bottom/BtnBall");
    m_textBall = bind.Get<engine::UiText>("Bottom/BtnBall/Label");
    m_imgBall = bind.Get<engine::UiImage>("Bottom/BtnBall/Icon");
    m_btnDailyFree = bind.Get<engine::UiButton>("Bottom/BtnDailyFree");
    m_textDailyFree = bind.Get<engine::UiText>("Bottom/BtnDailyFree/Label");
    scroller = bind.Get<engine::UiScrollView>("Path");
    m_nodeBack = bind.Child("Back");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_maxGaugeValue = values->Get("maxGaugeValue", m_maxGaugeValue);
    }
}

int SceneLobby::LevelToPlay() {
    const LevelData* open = UIManager::Instance().PlayerProfile().data.level.GetLastOpenLevelData();
    return open != nullptr ? open->level : 1;
}

void SceneLobby::OnEnable() {
    SceneBase::OnEnable();
    SoundManager::Instance()->PlayBGM(SoundManager::SOUND_BGM_TYPE::LOBBY);
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { RefreshTexts(); });
    m_clearRewardToken = Controller::Reward::m_eventChangeRewardClearCount.Subscribe([this] { RefreshBonusGauge(); });
    m_adsRewardToken = Controller::User::m_eventChangeLobbyAdsRewardCount.Subscribe([this] { RefreshAdsReward(); });
    // A cloud load replaced the records the rows point at; the lobby opens again right after.
    m_progressToken = UIPopupSetting::ProgressReplacedEvent().Subscribe([this] {
        BuildLevelRows();
        if (scroller != nullptr) scroller->RebindAll();
    });
    m_ballChange = engine::Subscription(Controller::Shop::m_eventChangeBall, [this] { RefreshBallIcon(); });
    AddButtons();
    Controller::User::CheckNewDate(PlayerProfile());
    RefreshAdsReward();
    OpenLobbyRewards();
    RefreshBonusGauge();
    RefreshTexts();
    RefreshBallIcon();
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    BuildLevelRows();
    if (m_backdrop == nullptr && m_nodeBack != nullptr) m_backdrop = m_nodeBack->AddBehaviour<LobbyBackdrop>();
    if (m_backdrop != nullptr) m_backdrop->Build(scroller);
    m_listRoutine = StartSequence(ShowList());
}

void SceneLobby::OnDisable() {
    SceneBase::OnDisable();
    StopSequence(m_listRoutine);
    StopSequence(m_adsTimerRoutine);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    Controller::Reward::m_eventChangeRewardClearCount.Unsubscribe(m_clearRewardToken);
    Controller::User::m_eventChangeLobbyAdsRewardCount.Unsubscribe(m_adsRewardToken);
    UIPopupSetting::ProgressReplacedEvent().Unsubscribe(m_progressToken);
    m_ballChange.Reset();
    for (auto [button, id] : m_clicks) button->RemoveClickHandler(id);
    m_clicks.clear();
}

void SceneLobby::AddButtons() {
    const auto opener = [](const char* popup) {
        return [popup] {
            PlayButtonSound();
            ShellRoutes::OpenPopup(popup);
        };
    };
    const std::pair<engine::UiButton*, std::function<void()>> buttons[] = {
        {m_btnPlay, [this] { OnClickPlay(); }},
        {m_btnExit, opener(kExitPopup)},
        {m_btnOption, opener(kSettingPopup)},
        {m_btnShop, [] { OpenShop(SHOP_TYPE::GEM); }},
        {m_btnBall, [] { OpenShop(SHOP_TYPE::BALL); }},
        {m_btnDailyFree, opener(kDailyFreePopup)},
        {m_btnClearReward, [this] { OnClickClearReward(); }},
        {m_btnAdsReward, [this] { OnClickAdsReward(); }},
    };
    for (const auto& [button, action] : buttons) {
        if (button == nullptr) continue;
        // A named copy: clang 14 cannot capture a structured binding.
        m_clicks.emplace_back(button, button->AddClickHandler([action = action] {
            action();
            return true;
        }));
    }
}

void SceneLobby::AndroidBackKey() {
    PlayButtonSound();
    ShellRoutes::OpenPopup(kExitPopup);
}

void SceneLobby::OnClickPlay() {
    PlayButtonSound();
    SetNextGameLevel(LevelToPlay());
    ShellRoutes::SetScene(SceneGame::kSceneName);
}

void SceneLobby::SelectLevel(LevelData* levelData) {
    if (levelData == nullptr || levelData->saveData == nullptr) return;
    if (levelData->saveData->state == static_cast<int>(LEVEL_STATE::CLOSE)) return;
    SetNextGameLevel(levelData->level);
    ShellRoutes::SetScene(SceneGame::kSceneName);
}

void SceneLobby::RefreshBonusGauge() {
    const int n = Controller::Reward::ClearRewardProgress(PlayerProfile());
    if (m_rectBonusGaugeValue != nullptr) {
        const float fill = std::clamp(static_cast<float>(n) / kClearsPerBonus, 0.0f, 1.0f);
        m_rectBonusGaugeValue->sizeDelta.x = fill * m_maxGaugeValue;
    }
    const std::string shown = std::to_string(std::min(n, kClearsPerBonus)) + "/" + std::to_string(kClearsPerBonus);
    SetText(m_textBonusReward, UiParts::Label(Text("Normal23"), shown));
    SetText(m_textTotalBonusReward, std::to_string(n) + "/" + std::to_string(kClearsPerBonus));
    if (m_objAlert != nullptr) m_objAlert->SetActive(n > kClearsPerBonus - 1);
}

void SceneLobby::RefreshTexts() {
    TranslateTexts(*GetNode());
    m_mirror.Apply(LobbyRtl::IsRightToLeft());
    SetText(m_textShop, Text("Normal39"));
    SetText(m_textBall, Text("Normal75"));
    SetText(m_textDailyFree, Text("Normal160"));
    SetText(m_textLevel, WithValue(Text("Shell_Lobby_Level"), "{0}", std::to_string(LevelToPlay())));
    RefreshBonusGauge();
    RefreshAdsReward();
    if (scroller != nullptr) scroller->RebindAll();
}

void SceneLobby::RefreshBallIcon() {
    const BallData* ball = PlayerProfile().data.ball.GetSelectBall();
    if (m_imgBall != nullptr && ball != nullptr) m_imgBall->sprite = SpriteManager::GetBallIcon(ball->index);
}

void SceneLobby::OnClickClearReward() {
    PlayButtonSound();
    if (Controller::Reward::ClearRewardProgress(PlayerProfile()) < kClearsPerBonus) return;
    IngamePopupRoutes::Open(PopupRequest{"ClearBonus"});
}

void SceneLobby::BuildLevelRows() {
    m_currentLevel = LevelToPlay();
    const int rows = LobbyPath::RowCount(MetaConst::levelCount);
    m_arrayLevelDatas.assign(rows, {});
    for (int i = 0; i < rows; ++i) {
        const int first = LobbyPath::FirstLevelOfRow(MetaConst::levelCount, i);
        for (int k = 0; k < LobbyPath::kLevelsPerRow; ++k)
            m_arrayLevelDatas[i][k] = PlayerProfile().data.level.GetLevelData(first + k);
    }
}

void SceneLobby::BindRow(engine::Node& row, int index) {
    auto* item = row.GetBehaviour<UILevelScrollItem>();
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_arrayLevelDatas.size())) return;
    item->SetData(index, m_arrayLevelDatas[index], m_currentLevel, [this](LevelData* level) { SelectLevel(level); });
}

engine::Sequence SceneLobby::ShowList() {
    if (scroller == nullptr) co_return;
    scroller->rowHeight = LobbyPath::kRowHeight;
    scroller->centreEnds = true;  // level 1 and level 1000 open mid-view like any other
    scroller->Setup(
        [](engine::Node& content) -> engine::Node* {
            UILevelScrollItem* row = UILevelScrollItem::Create(content);
            return row != nullptr ? row->GetNode() : nullptr;
        },
        [this](engine::Node& row, int index) { BindRow(row, index); });
    co_await engine::NextFrame();  // the viewport's height is known once it has been laid out
    scroller->SetRowCount(static_cast<int>(m_arrayLevelDatas.size()));
    scroller->SetScrollOffset(0.0f);
    // Rectangles are laid out when drawn, and this frame may not have been (headless, the tour).
    for (engine::Node* n = GetNode(); n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) {
            canvas->Layout();
            break;
        }
    }
    scroller->CentreRow(LobbyPath::RowOfLevel(MetaConst::levelCount, m_currentLevel));
}

void SceneLobby::RefreshAdsReward() {
    StopSequence(m_adsTimerRoutine);
    const bool left = PlayerProfile().data.user.lobbyAdsRewardCount > 0;
    if (m_objAdsRewardGemIcon != nullptr) m_objAdsRewardGemIcon->SetActive(left);
    if (m_textAdsReward != nullptr) {
        m_textAdsReward->GetNode()->SetActive(left);
        SetText(m_textAdsReward, "x" + std::to_string(MetaConst::adsGemCount));
    }
    if (m_textAdsRewardTime != nullptr) m_textAdsRewardTime->GetNode()->SetActive(!left);
    if (!left && IsActiveAndEnabled()) m_adsTimerRoutine = StartSequence(AdsRewardCountdown());
}

void SceneLobby::ShowAdsRewardTime() {
    const SaveLocalUserData* local = PlayerProfile().data.user.userData.saveLocalData;
    if (m_textAdsRewardTime == nullptr || local == nullptr) return;
    const std::int64_t ticks = local->lobbyAdsRewardTime.UtcTicks() - DateTime::Now().UtcTicks();
    // Never more than the cool-down, whatever the clock did since it started.
    const std::int64_t sec = std::clamp<std::int64_t>(ticks / DateTime::kTicksPerSecond, 0,
                                                      std::int64_t{MetaConst::adsCoolDownHours} * 3600);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(sec / 60),
                  static_cast<long long>(sec % 60));
    m_textAdsRewardTime->SetText(text);
}

// Ends when the refill's event refreshes the button, which stops it.
engine::Sequence SceneLobby::AdsRewardCountdown() {
    ShowAdsRewardTime();
    while (true) {
        co_await engine::WaitScaledSeconds(kAdsTimerTickSec);
        ShowAdsRewardTime();
        Controller::User::CheckAdsRewardTime(PlayerProfile());
    }
}

void SceneLobby::OnClickAdsReward() {
    if (PlayerProfile().data.user.lobbyAdsRewardCount <= 0) return;
    PlayButtonSound();
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this] {
        // Paid only while a view is left: two rewards racing in cannot pay a fourth video.
        if (PlayerProfile().data.user.lobbyAdsRewardCount <= 0) return;
        Controller::User::ShowAdsReward(PlayerProfile());
        Controller::User::AddPrevGem(PlayerProfile(), MetaConst::adsGemCount);
        IngamePopupRoutes::Open(PopupRequest{kRewardEffectRequest, MetaConst::adsGemCount});
    });
}

void BuildSceneLobby(engine::Scene& scene) { ShellScreen::Build<SceneLobby>(scene, SceneLobby::kSceneName); }

std::vector<std::string> CheckSceneLobbyBinding(engine::Node& root) {
    engine::UiBinder bind(root, SceneLobby::kSceneName);
    SceneLobby lobby;
    lobby.BindTemplate(bind);
    return bind.Missing();
}
