#include "framework/framework_types.h"

void AddFrameworkTypes([[maybe_unused]] Types& types) {}
