/*
 * Turns a C++ qualified type name into a dotted one: Outer::Inner becomes Outer.Inner.
 */
#include "framework/core/handler_manager.h"

#include "engine/core/type_name.h"

std::string DottedTypeName(const std::type_info& type) {
  std::string name = QualifiedTypeName(type);
  for (size_t scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) name.replace(scope, 2, ".");
  return name;
}
