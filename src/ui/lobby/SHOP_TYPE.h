#pragma once
// The shop's tabs; the values index its tab buttons and pages.

enum class SHOP_TYPE { GEM = 0, BALL = 2, NONE = 3 };
