#include "ui/ingame/notices/UIChangeBrick.h"

#include "engine/ui/UiTemplateLibrary.h"
#include "game/board/SpriteManager.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"

namespace {

struct ThemeLook {
    const char* titleKey;
    engine::Color color;
};

// By BRICK_TYPE: Cool, Pastel, Passion.
constexpr ThemeLook kThemes[] = {
    {"Normal122", engine::Color::Hex(0x3AD0FF)},
    {"Normal124", engine::Color::Hex(0xDBE45A)},
    {"Normal123", engine::Color::Hex(0xF24957)},
};

std::size_t ThemeIndex(BRICK_TYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 3 ? static_cast<std::size_t>(i) : 0;
}

const ThemeLook& LookOf(BRICK_TYPE type) { return kThemes[ThemeIndex(type)]; }

}  // namespace

UIChangeBrick* UIChangeBrick::Create(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(kClassName);
    if (!tree) return nullptr;
    tree->SetActive(false);
    engine::Node* root = parent.AddChild(std::move(tree));
    auto* card = root->AddBehaviour<UIChangeBrick>();
    engine::UiBinder bind(*root, kClassName);
    card->BindTemplate(bind);
    bind.ReportMissing();
    TranslateTexts(*root);
    root->SetActive(true);
    return card;
}

void UIChangeBrick::BindTemplate(engine::UiBinder& bind) {
    m_btnClick = bind.Get<engine::UiButton>("");
    m_objSelect = bind.Child("Select");
    m_objCheck = bind.Child("Check");
    m_objAds = bind.Child("Ads");
    m_textTitle = bind.Get<engine::UiText>("Title");
    for (int i = 0; i < kBrickPictures; ++i) {
        m_arrayImgBricks[static_cast<std::size_t>(i)] = bind.Get<engine::UiImage>("Bricks/Brick" + std::to_string(i));
    }
    m_arrayShinyBricks = {bind.Child("Shiny0"), bind.Child("Shiny1")};
    m_arrayCloseBricks.fill(SpriteManager::kBrickClosed);
}

void UIChangeBrick::OnEnable() {
    m_brickSub = engine::Subscription(Controller::Ingame::m_eventChangeBrick, [this] { RefreshMarks(); });
    m_languageSub = engine::Subscription(Controller::Setting::m_eventChangeLanguage, [this] { SetTranslate(); });
    if (m_btnClick != nullptr && m_clickId == 0) {
        m_clickId = m_btnClick->AddClickHandler([this] {
            OnClick();
            return true;
        });
    }
}

void UIChangeBrick::OnDisable() {
    m_brickSub.Reset();
    m_languageSub.Reset();
    if (m_btnClick != nullptr && m_clickId != 0) m_btnClick->RemoveClickHandler(m_clickId);
    m_clickId = 0;
}

void UIChangeBrick::SetData(BRICK_TYPE type, bool isFree, SelectAction actionSelect) {
    m_type = type;
    m_isFree = isFree;
    m_actionSelect = std::move(actionSelect);
    for (int c = 0; c < kBrickPictures - 1; ++c) {
        if (engine::UiImage* img = m_arrayImgBricks[static_cast<std::size_t>(c)]) {
            img->sprite = SpriteManager::GetBrick(type, BRICK_SHAPE::square, static_cast<BRICK_COLOR_TYPE>(c));
        }
    }
    if (engine::UiImage* closed = m_arrayImgBricks.back()) {
        closed->sprite = m_arrayCloseBricks[ThemeIndex(type)];
    }
    SetTranslate();
    RefreshMarks();
}

void UIChangeBrick::SetTranslate() {
    NoticeUi::SetKey(m_textTitle, LookOf(m_type).titleKey);
    if (m_textTitle != nullptr) m_textTitle->color = LookOf(m_type).color;
}

void UIChangeBrick::RefreshMarks() {
    const bool chosen = Controller::Ingame::GetBrickType() == m_type;
    // Only the theme in use is framed; a frame on every free card made them all look chosen.
    // The padlock means "a video first", so it stays off the card in use and off free cards.
    const bool locked = !chosen && !m_isFree;
    if (m_objCheck != nullptr) m_objCheck->SetActive(chosen);
    if (m_objSelect != nullptr) m_objSelect->SetActive(chosen);
    if (m_objAds != nullptr) m_objAds->SetActive(locked);
    if (engine::UiImage* closed = m_arrayImgBricks.back()) closed->GetNode()->SetActive(locked);
    for (engine::Node* shiny : m_arrayShinyBricks) {
        if (shiny != nullptr) shiny->SetActive(chosen);
    }
}

void UIChangeBrick::OnClick() {
    PlayButtonSound();
    if (m_actionSelect) m_actionSelect(m_type);
}
