/*
 * Fills a container with rows and fills it afresh on each Init, keeping elements[i] as the row
 * that shows data[i]. A click goes from the row through OnClickElement to the callback given to
 * Init, which gets the item's id alone.
 */
#pragma once

#include <vector>

#include "framework/lists/base_element_ui.h"

// A list: one copy of a row template for each item. It reports a click on a row as the item's id.
template <class T>
class BaseStoreElementPanel : public Component {
 public:
  // The order matters: CreateElements reads the stored items, and Clear after it would destroy the
  // new rows.
  virtual void Init(std::vector<ListItem<T>> items, std::function<void(int64_t)> onClick) {
    data = std::move(items);
    actionClickElement = std::move(onClick);
    Clear();
    CreateElements();
    ShowPanel();
    UnHighLightElements();
  }

  // An index outside the list, such as -1, or 3 in a list of three, just clears the highlight.
  virtual void HighLightElement(int index) {
    UnHighLightElements();
    if (index >= 0 && index < std::ssize(elements) && elements[index]) elements[index]->HighLight();
  }

  virtual void UnHighLightElements() {
    for (const auto& element : elements) {
      if (element) element->UnHighLight();
    }
  }

  virtual void HidePanel() { SetPanelActive(false); }
  virtual void ShowPanel() { SetPanelActive(true); }

  virtual void Clear() {
    // The list is emptied before the first row is destroyed, so the panel no longer holds rows
    // that are going away.
    for (const auto& element : std::exchange(elements, {})) {
      if (element) element->Owner().Destroy();
    }
  }

  bool isDeactiveable() const { return _isDeactiveable; }
  const std::vector<Ref<BaseElementUI<T>>>& Elements() const { return elements; }

 protected:
  // The template itself stays hidden; each copy becomes visible when its InitUI sets it active.
  void OnCreate() override {
    if (templateSlot) templateSlot->Owner().SetActive(false);
  }

  virtual void CreateElements() {
    // Sized first, because CreateSingleElement stores its row by index rather than appending it.
    elements.resize(data.size());
    for (int i = 0; i < std::ssize(data); ++i) CreateSingleElement(i);
  }

  virtual void CreateSingleElement(int interator) {
    BaseElementUI<T>& element = Instantiate(*templateSlot, &*tfContainer);
    element.Init(data[interator],
                 [self = Ref(this)](int64_t id, int instanceId) { self->OnClickElement(id, instanceId); });
    elements[interator] = &element;
  }

  virtual void OnClickElement(int64_t elementId, int /*instanceId*/) {
    // By copy: the callback may fill the list again, which replaces it.
    if (const auto onClick = actionClickElement) onClick(elementId);
  }

  std::vector<ListItem<T>> data;
  Ref<BaseElementUI<T>> templateSlot;
  Ref<Object> tfContainer;
  // When false, ShowPanel and HidePanel both do nothing, so Init leaves the container as it was.
  bool _isDeactiveable = true;
  Ref<Object> goTitle;
  std::vector<Ref<BaseElementUI<T>>> elements;
  std::function<void(int64_t)> actionClickElement;

 private:
  void SetPanelActive(bool active) {
    if (!_isDeactiveable) return;
    tfContainer->SetActive(active);
    if (goTitle) goTitle->SetActive(active);
  }

  FIELDS(BaseStoreElementPanel, templateSlot, tfContainer, _isDeactiveable, goTitle, kInspectOnly, elements)
};
