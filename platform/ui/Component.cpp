// Component.cpp: TComponent, the owner tree and the loading state.
#include "ui/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->Insert(this);
}

TComponent::~TComponent() {
  state_ |= csDestroying;
  DestroyComponents();
  if (owner_) owner_->Remove(this);
}

const TClassInfo& TComponent::StaticClassInfo() {
  static const TClassInfo info = TClassBuilder<TComponent>("TComponent", nullptr)
                                     // The name travels in the object's header, never as a property.
                                     .String("Name", &TComponent::Name, &TComponent::SetName)
                                     .StoredWhen([](const TComponent&) { return false; })
                                     .Int("Tag", &TComponent::Tag, &TComponent::Tag, 0)
                                     .Build();
  return info;
}

void TComponent::SetName(const std::string& name) {
  if (owner_ && !name.empty()) {
    TComponent* same = owner_->FindComponent(name);
    if (same && same != this) throw EInvalidOperation("A component named " + name + " already exists");
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::Loaded() { state_ &= static_cast<TComponentState>(~(csLoading | csReading)); }

void TComponent::DefineProperties(TFiler&) {}

void TComponent::ComponentRemoved(TComponent*) {}

void TComponent::DestroyComponents() {
  // Last created first; each one leaves the list before it is freed, so no
  // look-up during its destruction can reach it.
  state_ |= csDestroying;
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    last->state_ |= csDestroying;
    ComponentRemoved(last);
    delete last;
  }
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
  ComponentRemoved(component);
}
