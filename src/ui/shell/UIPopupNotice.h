#pragma once
// The general notice: a title, a text and either one OK button or yes and no. The answer's action
// runs after the popup has closed; the back key answers "close", which runs only the close action.

#include <functional>
#include <string>

#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupNotice : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupNotice";
    enum class SELECT_TYPE { YES = 0, NO = 1, OK = 2, CLOSE = 3 };
    using Action = std::function<void()>;

    engine::Node* m_transRootUIGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiText* m_textContents = nullptr;
    engine::UiButton* m_btnYes = nullptr;
    engine::UiText* m_textYes = nullptr;
    engine::UiButton* m_btnNo = nullptr;
    engine::UiText* m_textNo = nullptr;
    engine::UiButton* m_btnOK = nullptr;
    engine::UiText* m_textOK = nullptr;
    UIGem* m_uiGem = nullptr;
    SELECT_TYPE m_selectType = SELECT_TYPE::CLOSE;
    Action m_actionYes;
    Action m_actionNo;
    Action m_actionOK;
    Action m_actionClose;

    // Texts come translated; an empty caption takes the usual "Yes", "No" or "OK".
    void SetData(bool isOK, const std::string& title, const std::string& contents, Action actionYes, Action actionNo,
                 Action actionOK, Action actionClose, const std::string& strYes = {}, const std::string& strNo = {},
                 const std::string& strOK = {});

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void Select(SELECT_TYPE type);
};
