#pragma once
// Finds the breakable bricks of a map that would come to rest on a brick that never moves (an
// unbreakable kind, or a brick fixed in place), directly or on top of another such brick. Once
// the rest is cleared, such a board stops advancing: a player who keeps missing plays for ever.

#include <string>
#include <vector>

struct TableMap;

// One line per stranded brick, naming `file`, the entry and its cell; needs Data::Brick.
std::vector<std::string> FindStallingBricks(const TableMap& map, const std::string& file);
