#pragma once

#include <string>
#include <vector>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "framework/core/singleton.h"

ENUM(TooltipType, SMALL, MEDIUM, LARGE);

class TooltipPanel : public Component {
 public:
  void Open(const std::string& title, const std::string& content);
  void Close() { Owner().SetActive(false); }
  // Moves up or down only, to just clear of the screen point.
  void MoveTo(bool isBelow, Vec3 worldPos);

  TooltipType type = TooltipType::SMALL;

 private:
  Ref<Text> tmpTitle, tmpContent;

  FIELDS(TooltipPanel, tmpTitle, tmpContent, type)
};

// Shows one of its panels at the height of the last press, until the next tap.
class TooltipUI : public Singleton<TooltipUI> {
 public:
  void Open(const std::string& content, const std::string& title, bool isBelow, TooltipType type);
  void Close();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<Ref<TooltipPanel>> tooltips;
  Ref<Button> btnClose;
  Vec3 lastMousePos{};

  FIELDS(TooltipUI, kInspectOnly, tooltips, btnClose, lastMousePos)
};
