/*
 * Connects the message commands and the periodic new-message check to the frame's view registry.
 * Each command handler looks up the messages service through ServiceOf, which also copies the
 * current Sound setting into the service on every lookup, and then runs its dialog modally. The
 * start hook builds a MailChecker for the frame window and starts it at kMailCheckMs. Without a
 * workspace or a messages module, every handler returns at once.
 */
#include "messages/view/messages_registration.h"

#include "messages/messages_module.h"
#include "messages/view/mail_checker.h"
#include "messages/view/message_options_dialog.h"
#include "messages/view/messages_view_ids.h"
#include "messages/view/saved_messages_dialog.h"
#include "messages/view/send_message_dialog.h"
#include "shell/view/frame_commands.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// The user's messages, with the Sound setting as it is now; null without a
// workspace (tests of the frame alone).
MessagesService* ServiceOf(const ViewContext& context) {
  if (context.workspace == nullptr) return nullptr;
  auto* module = context.workspace->Find<MessagesModule>();
  if (module == nullptr) return nullptr;
  // The setting is copied on each lookup, so a change to Sound reaches the service at the next
  // command without any notification.
  module->service().set_sound_on(context.workspace->settings().SoundOn());
  return &module->service();
}

}  // namespace

void RegisterMessagesModule(ViewRegistry& registry) {
  registry.RegisterCommand(kCmdSendMessage, [](const ViewContext& context, int) {
    MessagesService* service = ServiceOf(context);
    if (service == nullptr || !service->MaySend()) return;
    SendMessageDialog dialog(*service, context.host, context.window);
    dialog.exec();
  });
  registry.RegisterCommand(kCmdSavedMessages, [](const ViewContext& context, int) {
    MessagesService* service = ServiceOf(context);
    if (service == nullptr || !service->MayShowSaved()) return;
    SavedMessagesDialog dialog(*service, context.window);
    dialog.exec();
  });
  registry.RegisterCommand(kCmdMessageOptions, [](const ViewContext& context, int) {
    MessagesService* service = ServiceOf(context);
    if (service == nullptr) return;
    MessageOptionsDialog dialog(*service, context.window);
    dialog.exec();
  });
  registry.AddStartHook([](const ViewContext& context) {
    MessagesService* service = ServiceOf(context);
    if (service == nullptr || context.window == nullptr) return;
    auto* checker = new MailChecker(context, *service);
    // The check starts at the one-minute period. The tests show the checker switching to
    // kMailCheckNoticeMs while its notice is open and back again afterwards.
    checker->Start(kMailCheckMs);
  });
}

}  // namespace tarvok
