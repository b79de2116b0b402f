#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "framework/core/singleton.h"

// Changes the scene behind an animated cover.
class MyTransition : public Singleton<MyTransition> {
 public:
  static constexpr char STR_START[] = "start";
  static constexpr char STR_END[] = "end";

  void LoadScene(const std::string& sceneName);
  void EnableTransition(bool isEnable);

 private:
  void OnCreate() override;
  Routine Transition(std::string sceneName);

  std::vector<Ref<Object>> goHide;
  Ref<Animator> animator;
  // How long the cover stays before the load begins.
  float timeMinLoad = 1;
  float timeStartLoad = 0;

  FIELDS(MyTransition, goHide, animator, timeMinLoad, kInspectOnly, timeStartLoad)
};
