#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/object.h"

// The names by which content and the harness know classes. Each layer fills it at the start of a run.
class Types {
 public:
  struct ComponentType {
    // Null for a base class or interface, which only the harness asks for.
    Component::Factory make;
    Object::ComponentTest test;
  };
  using AssetFactory = std::unique_ptr<Asset> (*)();
  // Rewrites an object's node before it is built; `settings` is the entry that asked for it.
  using Expander = void (*)(Node& object, const Node& settings);
  using Rule = void (*)(Findings&);

  static Types& Get();

  // Components, their bases and interfaces, and assets, each under its class name.
  template <class... T>
  void Add() {
    (AddAs<T>(TypeName(typeid(T))), ...);
  }

  template <class T>
  void AddAs(const std::string& name) {
    if constexpr (std::derived_from<T, Asset>) {
      assets[name] = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    } else if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
      components[name] = {&MakeComponent<T>, &Object::IsA<T>};
    } else {
      components[name] = {nullptr, &Object::IsA<T>};
    }
  }

  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<ComponentType> components;
  ByName<AssetFactory> assets;
  // Keys that stand in an object like a component and turn into children, such as a chapter's grid.
  ByName<Expander> expanders;
  // State outside the scene that the harness reads and sets like a component.
  ByName<FieldList (*)()> globals;
  // What check-content holds across files.
  std::vector<Rule> rules;
};
