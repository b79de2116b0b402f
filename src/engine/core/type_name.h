#pragma once

#include <string>
#include <typeinfo>

// A class's name as it is written in the source, with its namespace.
std::string QualifiedTypeName(const std::type_info& type);
