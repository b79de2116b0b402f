#include "data/data_types.h"

void AddDataTypes([[maybe_unused]] Types& types) {}
