#pragma once

#include "framework/screen/area_click_checker.h"

class LineClickChecker : public MyLib::Logic::AreaClickChecker {};
