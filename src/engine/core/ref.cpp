/*
 * Keeps the table that tells a Ref whether its target still lives, and makes readable type names
 * for errors. An entity writes its serial into a slot when constructed and clears it when
 * destroyed. A reused slot gets a new serial, so older Refs to it stay false.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace {

std::vector<uint32_t> freeSlots;
uint32_t lastSerial = 0;

}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // Looking no further than the first < keeps template arguments whole: a::Box<b::Item> becomes
  // Box<b::Item>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Entity::Entity() : slot_(static_cast<uint32_t>(holders_.size())), serial_(++lastSerial) {
  if (freeSlots.empty()) {
    holders_.push_back(serial_);
    return;
  }
  slot_ = freeSlots.back();
  freeSlots.pop_back();
  holders_[slot_] = serial_;
}

Entity::~Entity() {
  holders_[slot_] = 0;
  freeSlots.push_back(slot_);
}

void Entity::ThrowGone(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the * that ends a pointer type's name.
  name.pop_back();
  throw std::logic_error(fmt::format("used a Ref<{}> that is empty or whose target is destroyed", name));
}
