/*
 * Posts notifications over a private D-Bus connection and reports clicks on them. Show connects
 * when needed, sends the notification and waits for the number that the service gives it. The map
 * shown_ pairs that number with the game's id, and both Close and TakeClick work from it, so they
 * know nothing of a notification whose number never came.
 */
#include "platform/desktop/NotificationBus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kObject[] = "/org/freedesktop/Notifications";
constexpr char kClicks[] =
    "type='signal',interface='org.freedesktop.Notifications',member='ActionInvoked'";
constexpr int kAnswerMilliseconds = 2000;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

Message Own(DBusMessage* message) { return {message, dbus_message_unref}; }

Message Call(const char* method) {
  return Own(dbus_message_new_method_call(kService, kObject, kService, method));
}

// Asked for by name, the library would start a bus of its own where there is none.
std::string SessionAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  return folder ? std::string("unix:path=") + folder + "/bus" : "";
}

// The library aborts on broken UTF-8.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
  const std::string sound = Unicode::Encode(Unicode::Decode(text));
  // For a string the library wants the address of the pointer. It copies the characters, so sound
  // need not outlive this call.
  const char* characters = sound.c_str();
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &characters);
}

// The arguments have to be appended in the order and with the types that Notify expects, as D-Bus
// checks neither here.
Message NotifyCall(const std::string& appName, const std::string& title, const std::string& body) {
  const uint32_t replacesNone = 0;
  const int32_t neverExpires = 0;
  Message call = Call("Notify");
  DBusMessageIter arguments, actions, hints;
  dbus_message_iter_init_append(call.get(), &arguments);
  AppendText(arguments, appName);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
  AppendText(arguments, Unicode::ToLower(appName));  // the icon
  AppendText(arguments, title);
  // The service may read the body as markup. The ampersand has to be replaced first, or the one
  // that stands for "<" would be escaped again and shown as text.
  AppendText(arguments, Strings::Replace(Strings::Replace(body, "&", "&amp;"), "<", "&lt;"));
  // Actions go in pairs of a key and a label. The key "default" is the one invoked by a click on
  // the notification itself.
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
  AppendText(actions, "default");
  AppendText(actions, appName);
  dbus_message_iter_close_container(&arguments, &actions);
  // There are no hints, but the empty array still has to be there to complete the signature.
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
  dbus_message_iter_close_container(&arguments, &hints);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &neverExpires);
  return call;
}

// Reads the first argument of either Notify's reply or an ActionInvoked signal, and leaves later
// ones alone. A null message, or another type in that place, gives nullopt.
std::optional<uint32_t> NumberIn(const Message& message) {
  uint32_t number = 0;
  const bool read = message && dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32,
                                                     &number, DBUS_TYPE_INVALID);
  return read ? std::optional(number) : std::nullopt;
}

}  // namespace

// Once the game has gone, a click on one would do nothing.
NotificationBus::~NotificationBus() {
  if (!connection_) return;
  while (!shown_.empty()) Close(shown_.begin()->first);
  // A private connection has to be closed by its owner before the last reference goes.
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

bool NotificationBus::Connect() {
  if (!connection_) {
    // Tried again at each Show until a connection opens. One that is lost later is not replaced,
    // and Connect answers false from then on.
    connection_ = dbus_connection_open_private(SessionAddress().c_str(), nullptr);
    if (connection_ && dbus_bus_register(connection_, nullptr)) {
      dbus_bus_add_match(connection_, kClicks, nullptr);
    }
  }
  return connection_ && dbus_connection_get_is_connected(connection_);
}

void NotificationBus::Show(int id, const std::string& appName, const std::string& title,
                           const std::string& body) {
  if (!Connect()) return;
  // Blocks the caller until the service answers, for two seconds at most. No answer leaves shown_
  // as it was.
  const Message answer = Own(dbus_connection_send_with_reply_and_block(
      connection_, NotifyCall(appName, title, body).get(), kAnswerMilliseconds, nullptr));
  if (const std::optional<uint32_t> number = NumberIn(answer)) shown_[id] = *number;
}

void NotificationBus::Close(int id) {
  // Taking the entry out makes a second Close of the same id do nothing, and lets the destructor's
  // loop come to an end.
  const auto shown = shown_.extract(id);
  if (!shown) return;
  const Message call = Call("CloseNotification");
  dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &shown.mapped(), DBUS_TYPE_INVALID);
  dbus_connection_send(connection_, call.get(), nullptr);
  // The destructor closes the connection soon after this, so the call has to leave the queue now.
  dbus_connection_flush(connection_);
}

std::optional<int> NotificationBus::TakeClick() {
  if (shown_.empty()) return {};
  // An entry in shown_ implies a connection, since Show adds one only after connecting. The
  // timeout of 0 reads what has arrived without waiting.
  dbus_connection_read_write(connection_, 0);
  while (const Message message = Own(dbus_connection_pop_message(connection_))) {
    if (!dbus_message_is_signal(message.get(), kService, "ActionInvoked")) continue;
    for (const auto& [id, number] : shown_) {
      // Signals may concern other programs' notifications, so the number has to be one of ours:
      // with 7 paired to 42, a signal for 42 gives 7. Messages behind it stay queued for the next
      // call.
      if (number == NumberIn(message)) return id;
    }
  }
  return {};
}

}  // namespace quillet
