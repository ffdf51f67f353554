#pragma once
// A save that cannot be written keeps the progress in memory and retries; the player hears of it
// once per run of failures, through the general notice.

void BindSaveFailedNotice();
