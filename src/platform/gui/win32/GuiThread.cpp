// Calls to the GUI thread are messages sent to a message-only window of the
// GUI thread, so the caller waits and modal loops keep serving callers.
#include "platform/gui/win32/GuiThread.h"

#include <windows.h>

#include <memory>

namespace gui {
namespace detail {
namespace {

constexpr UINT kCallMessage = WM_APP + 1;
constexpr UINT kPostMessage = WM_APP + 2;
// A caller sends again after this long, so that it notices the end of the
// loop even while its message waits in a queue nobody reads any more.
constexpr UINT kSendSliceMs = 100;
const wchar_t kCallWindowClass[] = L"KorvelloCallWindow";

bool serving = false;       // guarded by CallMutex()
HWND callWindow = nullptr;  // guarded by CallMutex()

LRESULT CALLBACK CallWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCallMessage) {
    // Each message carries its own reference to the call.
    std::unique_ptr<std::shared_ptr<PendingCall>> carried(
        reinterpret_cast<std::shared_ptr<PendingCall>*>(lParam));
    RunPendingCall(**carried);
    return 1;
  }
  if (message == kPostMessage) {
    std::unique_ptr<std::function<void()>> fn(reinterpret_cast<std::function<void()>*>(lParam));
    if (*fn) (*fn)();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

bool CarryCall(const std::shared_ptr<PendingCall>& call) {
  std::unique_lock lock(CallMutex());
  for (;;) {
    switch (call->state) {
      case PendingCall::State::Done:
        return true;
      case PendingCall::State::Running:
        call->changed.wait(lock, [&] { return call->state == PendingCall::State::Done; });
        continue;
      default:
        break;
    }
    if (!serving) {
      call->state = PendingCall::State::Abandoned;
      return false;
    }
    HWND target = callWindow;
    lock.unlock();
    // The GUI thread runs the call when it next reads its messages, also
    // inside a modal loop or a message box. Each message carries its own
    // reference, which the GUI thread drops.
    auto* carried = new std::shared_ptr<PendingCall>(call);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(target, kCallMessage, 0, reinterpret_cast<LPARAM>(carried),
                             SMTO_NORMAL, kSendSliceMs, &result) &&
        GetLastError() != ERROR_TIMEOUT && GetLastError() != 0) {
      delete carried;  // never delivered: the window is gone
    }
    lock.lock();
  }
}

void PostOnGui(std::function<void()> fn) {
  std::lock_guard lock(CallMutex());
  if (!serving || !callWindow) return;
  auto* carried = new std::function<void()>(std::move(fn));
  if (!PostMessageW(callWindow, kPostMessage, 0, reinterpret_cast<LPARAM>(carried))) delete carried;
}

void StartServingCalls() {
  std::lock_guard lock(CallMutex());
  if (!callWindow) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CallWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kCallWindowClass;
    RegisterClassW(&windowClass);
    callWindow = CreateWindowExW(0, kCallWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
  }
  serving = callWindow != nullptr;
  MarkLoopStarted();
}

void StopServingCalls() {
  std::lock_guard lock(CallMutex());
  serving = false;
  MarkLoopEnded();
}

}  // namespace detail

void win32::DestroyCallWindow() {
  HWND window;
  {
    std::lock_guard lock(detail::CallMutex());
    detail::serving = false;
    window = detail::callWindow;
    detail::callWindow = nullptr;
  }
  if (!window) return;
  // Posted work that never ran is dropped with its memory.
  MSG msg;
  while (PeekMessageW(&msg, window, detail::kPostMessage, detail::kPostMessage, PM_REMOVE))
    delete reinterpret_cast<std::function<void()>*>(msg.lParam);
  DestroyWindow(window);
}

void* win32::CallWindowHandle() {
  std::lock_guard lock(detail::CallMutex());
  return detail::callWindow;
}

}  // namespace gui
