/*
 * Exposes the play screen's one panel reference to field visitors.
 */
#include "game/ui/PanelPlay.h"

#include "game/ui/Panel.h"

void PanelPlay::VisitFields(engine::FieldVisitor& v) {
  v("_panel", _panel);
}
