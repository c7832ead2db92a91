#include "shell/view/view_registry.h"

namespace tarvok {

void ViewRegistry::RegisterView(int command, ViewFactory factory) {
  // Assignment overwrites, so the last registration for a command wins.
  views_[command] = std::move(factory);
}

void ViewRegistry::RegisterCommand(int command, CommandHandler handler) {
  commands_[command] = std::move(handler);
}

// Hooks are appended, so tick_hooks returns them in the order added. The same holds for start
// hooks.
void ViewRegistry::AddTickHook(TickHook hook) { tick_hooks_.push_back(std::move(hook)); }

void ViewRegistry::RegisterPanel(int kind, PanelFactory factory) {
  panels_[kind] = std::move(factory);
}
void ViewRegistry::AddStartHook(StartHook hook) { start_hooks_.push_back(std::move(hook)); }

const ViewFactory* ViewRegistry::FindView(int command) const {
  auto it = views_.find(command);
  // The returned pointer stays valid across later registrations, since inserting into a std::map
  // never moves existing entries, and nothing here erases.
  return it == views_.end() ? nullptr : &it->second;
}

const CommandHandler* ViewRegistry::FindCommand(int command) const {
  auto it = commands_.find(command);
  return it == commands_.end() ? nullptr : &it->second;
}

const PanelFactory* ViewRegistry::FindPanel(int kind) const {
  auto it = panels_.find(kind);
  return it == panels_.end() ? nullptr : &it->second;
}

}  // namespace tarvok
