#pragma once
// Where the platform has no share sheet the link goes to the clipboard; this tells the player
// so with the general notice.

void BindShareNotice();
