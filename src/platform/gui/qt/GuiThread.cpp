// Calls to the GUI thread travel as events to a receiver object of the GUI
// thread; the caller waits until the call has run there or the loop ends.
#include "platform/gui/qt/GuiThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <memory>
#include <vector>

namespace gui {
namespace detail {
namespace {

bool serving = false;                    // guarded by CallMutex()
std::vector<PendingCall*> waitingCalls;  // guarded by CallMutex()

const QEvent::Type kCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class CallEvent : public QEvent {
 public:
  explicit CallEvent(std::shared_ptr<PendingCall> call)
      : QEvent(kCallEvent), call_(std::move(call)) {}
  PendingCall& Call() const { return *call_; }

 private:
  std::shared_ptr<PendingCall> call_;
};

const QEvent::Type kPostEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostEvent : public QEvent {
 public:
  explicit PostEvent(std::function<void()> fn) : QEvent(kPostEvent), fn_(std::move(fn)) {}
  void Run() const { fn_(); }

 private:
  std::function<void()> fn_;
};

class CallReceiver : public QObject {
 protected:
  void customEvent(QEvent* event) override {
    if (event->type() == kPostEvent)
      static_cast<PostEvent*>(event)->Run();
    else if (event->type() == kCallEvent)
      RunPendingCall(static_cast<CallEvent*>(event)->Call());
  }
};

CallReceiver* receiver = nullptr;  // guarded by CallMutex()

}  // namespace

bool CarryCall(const std::shared_ptr<PendingCall>& call) {
  std::unique_lock lock(CallMutex());
  if (!serving) return false;
  // Posting under the lock keeps the receiver alive until the event is queued.
  QCoreApplication::postEvent(receiver, new CallEvent(call));
  waitingCalls.push_back(call.get());
  call->changed.wait(lock, [&] {
    return call->state == PendingCall::State::Done ||
           (call->state == PendingCall::State::Pending && !serving);
  });
  std::erase(waitingCalls, call.get());
  if (call->state == PendingCall::State::Done) return true;
  call->state = PendingCall::State::Abandoned;
  return false;
}

void PostOnGui(std::function<void()> fn) {
  std::lock_guard lock(CallMutex());
  if (serving) QCoreApplication::postEvent(receiver, new PostEvent(std::move(fn)));
}

void StartServingCalls() {
  std::lock_guard lock(CallMutex());
  if (!receiver) receiver = new CallReceiver;
  serving = true;
  MarkLoopStarted();
}

void StopServingCalls() {
  std::lock_guard lock(CallMutex());
  serving = false;
  MarkLoopEnded();
  for (PendingCall* call : waitingCalls) call->changed.notify_one();
}

}  // namespace detail

void qt::DeleteCallReceiver() {
  std::lock_guard lock(detail::CallMutex());
  delete detail::receiver;
  detail::receiver = nullptr;
}

}  // namespace gui
