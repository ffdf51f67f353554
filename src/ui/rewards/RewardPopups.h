#pragma once
// The reward popups that other screens open by class name ("UIPopupDailyBonus").

void RegisterRewardPopups();
