// The play screen: whatever the UI shows during a run; it has no behaviour of its own.
#pragma once

#include "game/core/Singleton.h"

class Panel;

class PanelPlay : public Singleton<PanelPlay> {
  ENGINE_COMPONENT(PanelPlay)

 public:
  ::Panel* Panel() const { return _panel.Get(); }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<::Panel> _panel;
};
