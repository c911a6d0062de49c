/*
 * Builds the store, resources and scene in that order and keeps the current application in one
 * global pointer.
 */
#include "engine/services/Application.h"

#include "engine/core/Random.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)), previous_(g_current) {
  g_current = this;
  Random::Seed(options_.seed);
  store_ = std::make_unique<Store>(options_.saveFolder);
  resources_ = std::make_unique<Resources>();
  scene_ = std::make_unique<Scene>();
}

Application::~Application() {
  // The scene goes first, while the store, the resources and Current() are still there for
  // whatever its teardown calls.
  scene_.reset();
  resources_.reset();
  store_.reset();
  g_current = previous_;
}

Application* Application::Current() {
  return g_current;
}

void Application::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  scene_->NotifyQuit();
  store_->Save();
}

}  // namespace engine
