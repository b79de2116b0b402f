#include "services/services_types.h"

void AddServicesTypes([[maybe_unused]] Types& types) {}
