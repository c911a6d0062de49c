/*
 * Registers the game's components by calling one function per component group; each is declared by
 * hand here, so adding a group takes a declaration and a call.
 */
#include "game/RegisterGameComponents.h"

void RegisterCoreComponents();
void RegisterUiComponents();
void RegisterPlayerComponents();
void RegisterBodyComponents();
void RegisterTrackComponents();
void RegisterCameraComponents();
void RegisterAudioComponents();

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterUiComponents();
  RegisterPlayerComponents();
  RegisterBodyComponents();
  RegisterTrackComponents();
  RegisterCameraComponents();
  RegisterAudioComponents();
}
