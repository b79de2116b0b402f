#include "platform/platform_types.h"

void AddPlatformTypes([[maybe_unused]] Types& types) {}
