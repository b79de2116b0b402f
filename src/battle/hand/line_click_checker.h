/*
 * Gives AreaClickChecker a second type, with no behaviour added.
 */
#pragma once

#include "framework/screen/click_checkers.h"

class LineClickChecker : public MyLib::Logic::AreaClickChecker {};
