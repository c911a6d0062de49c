/*
 * Connects the two buttons at creation to handlers that pass the click to the UI manager and then
 * open or close the Panel on the same object.
 */
#include "game/ui/PanelSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"

void PanelSettings::VisitFields(engine::FieldVisitor& v) {
  v("_openButton", _openButton);
  v("_closeButton", _closeButton);
}

void PanelSettings::OnCreate() {
  _panel = GetComponent<::Panel>();
  if (engine::UIButton* button = _openButton.Get())
    button->OnClick() += Callback(&PanelSettings::HandleOnOpenClick);
  if (engine::UIButton* button = _closeButton.Get())
    button->OnClick() += Callback(&PanelSettings::HandleOnCloseClick);
}

void PanelSettings::HandleOnOpenClick() {
  // The manager and the panel are checked separately, so the panel still opens when there is no
  // manager.
  if (UIManager* ui = UIManager::Default()) ui->Click();
  if (::Panel* panel = _panel.Get()) panel->OpenPanel();
}

void PanelSettings::HandleOnCloseClick() {
  if (UIManager* ui = UIManager::Default()) ui->Click();
  if (::Panel* panel = _panel.Get()) panel->ClosePanel();
}
