/*
 * Registers the UI component types with the engine's registry, one call per type. No name is
 * passed, so each entry is identified by its type alone, and the headers above supply the full
 * class definitions. A new UI component that data files should refer to needs both its include and
 * its own call here.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/CollectText.h"
#include "game/ui/DragHint.h"
#include "game/ui/FPSCounter.h"
#include "game/ui/MoneyWidget.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPlay.h"
#include "game/ui/PanelSettings.h"
#include "game/ui/PanelStart.h"
#include "game/ui/PanelWin.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/RewardCoins.h"
#include "game/ui/RunProgress.h"
#include "game/ui/SettingSwitch.h"
#include "game/ui/UIManager.h"

// The components of this folder, by name, for the data files.
void RegisterUiComponents() {
  engine::ComponentRegistry::Register<UIManager>();
  engine::ComponentRegistry::Register<Panel>();
  engine::ComponentRegistry::Register<PanelStart>();
  engine::ComponentRegistry::Register<PanelPlay>();
  engine::ComponentRegistry::Register<PanelLose>();
  engine::ComponentRegistry::Register<PanelWin>();
  // Spelled with its namespace because MoneyWidget is declared inside Crestmoor::Source, unlike
  // the other types registered here.
  engine::ComponentRegistry::Register<Crestmoor::Source::MoneyWidget>();
  engine::ComponentRegistry::Register<CollectText>();
  engine::ComponentRegistry::Register<FPSCounter>();
  engine::ComponentRegistry::Register<PauseMenu>();
  engine::ComponentRegistry::Register<PanelSettings>();
  engine::ComponentRegistry::Register<SettingSwitch>();
  engine::ComponentRegistry::Register<RunProgress>();
  engine::ComponentRegistry::Register<DragHint>();
  engine::ComponentRegistry::Register<RewardCoins>();
}
