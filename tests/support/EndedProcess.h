#pragma once
// Process ids for the tests of the stray-temporary sweep: one of a process
// that has ended, and this process's own.

#ifdef _WIN32
#include <windows.h>

#include <string>

// Runs this test program once more, listing no test, and waits for its end.
// 0 when it could not be started.
inline unsigned long EndedProcess() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = std::wstring(L"\"") + self + L"\" --gtest_list_tests --gtest_filter=-*";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &child)) {
    return 0;
  }
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return child.dwProcessId;
}
inline unsigned long OwnProcess() {
  return GetCurrentProcessId();
}
#else
#include <sys/wait.h>
#include <unistd.h>

inline pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}
inline pid_t OwnProcess() {
  return getpid();
}
#endif
