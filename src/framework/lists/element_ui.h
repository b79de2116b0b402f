#pragma once

#include "engine/draw/text.h"
#include "engine/ui/image.h"

// The least that an element needs: an icon, a title and an item.
template <class T>
class ElementUI : public Component {
 public:
  virtual void Init(T item) { data = std::move(item); }
  virtual void InitUI() {}
  virtual void OnClick() {}

 protected:
  Ref<Image> imgIcon;
  Ref<Text> title;
  T data{};

  FIELDS(ElementUI, imgIcon, title)
};
