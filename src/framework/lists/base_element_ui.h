#pragma once

#include <functional>
#include <optional>

#include "engine/content/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/lists/base_data_object.h"

// How a list holds one of its items: an asset by pointer, anything else as a copy.
template <class T>
using ListItem = std::conditional_t<std::derived_from<T, Asset>, const T*, T>;

// Takes the item's id and the id of the row's object.
using ElementClick = std::function<void(int64_t, int)>;

// One row of a list, bound to one item.
template <std::derived_from<IBaseDataObject> T>
class BaseElementUI : public Component {
 public:
  // Null until the row has an item.
  const T* Data() const {
    if constexpr (std::is_pointer_v<ListItem<T>>) {
      return _data.value_or(nullptr);
    } else {
      return _data ? &*_data : nullptr;
    }
  }

  virtual void Init(ListItem<T> data, ElementClick onClick) {
    _data = std::move(data);
    actionClickElement = std::move(onClick);
    InitUI();
    UnHighLight();
  }
  // Overrides fill their widgets and call this.
  virtual void InitUI() { Owner().SetActive(true); }

  virtual void HighLight(int64_t requireId) { Data() && Data()->id == requireId ? HighLight() : UnHighLight(); }
  virtual void HighLight() { SetHighLightAlpha(1); }
  virtual void UnHighLight() { SetHighLightAlpha(0); }
  virtual void Hide() {
    UnHighLight();
    Owner().SetActive(false);
  }

  virtual void OnClickElement() {
    if (actionClickElement && Data()) actionClickElement(Data()->id, Owner().Id());
  }
  virtual bool IsEmpty() const { return true; }

 protected:
  void OnCreate() override {
    if (btnClick) btnClick->onClick.Add(this, [this] { OnClickElement(); });
  }

  Ref<Button> btnClick;
  Ref<Image> imgIcon;
  Ref<Image> imgHighLight;
  ElementClick actionClickElement;

 private:
  void SetHighLightAlpha(float alpha) {
    if (imgHighLight) imgHighLight->color.a = alpha;
  }

  std::optional<ListItem<T>> _data;

  FIELDS(BaseElementUI, btnClick, imgIcon, imgHighLight)
};

// A row with a second button, for details.
template <class T>
class BaseElementInfoButtonUI : public BaseElementUI<T> {
 public:
  void InitUI() override {
    BaseElementUI<T>::InitUI();
    if (btnInfor && !this->Data()) btnInfor->Owner().SetActive(false);
  }
  virtual void OnClickInfor() {}

 protected:
  void OnCreate() override {
    BaseElementUI<T>::OnCreate();
    if (btnInfor) btnInfor->onClick.Add(this, [this] { OnClickInfor(); });
  }

  Ref<Button> btnInfor;

  FIELDS(BaseElementInfoButtonUI, btnInfor)
};

// A row that can be locked.
template <class T>
class BaseElementStateUI : public BaseElementUI<T> {
 public:
  bool IsLock = false;
  Ref<Object> goLock;

  FIELDS(BaseElementStateUI, IsLock, goLock)
};
