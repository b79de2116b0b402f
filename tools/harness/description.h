#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/content/fields.h"

using Json = nlohmann::ordered_json;

// Described fields as JSON, and back.
namespace Description {

// A plain value as it is. An object, component or asset as a description: its own plain fields, with
// `shown`, `position` and `screen` for what is in the scene.
Json Of(const FieldView& view);

// True of a value with no reference to an object or component in it.
bool IsPlain(const FieldView& view);
// A plain value in the form that content gives it; an asset is its path.
Json Plain(const FieldView& view);
Node ToNode(const Json& value);

FieldView ViewOf(const Field& field);
// The described fields of a component or asset; nothing for any other value.
FieldView FieldsOf(const FieldView& view);
// The object that the value is, or whose component it is; else null.
Object* ObjectOf(const FieldView& view);

}  // namespace Description
