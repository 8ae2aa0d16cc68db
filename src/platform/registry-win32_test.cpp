// ReadLocalMachineString over the real registry, with values written for the
// test below a key of its own.
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "platform/utf16-win32.h"

namespace platform {
namespace {

const wchar_t kTestRoot[] = L"SOFTWARE\\OrvikTests";
const char kTestKey[] = "SOFTWARE\\OrvikTests\\Registry";

struct ValueCase {
  const char* what;
  DWORD type;
  std::wstring data;  // stored as given: a terminating NUL only when it holds one
  std::optional<std::string> want;
};

// GoogleTest prints a failing case through this operator, so the report shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ValueCase& c) { return os << c.what; }

// Data holding a NUL is built with an explicit length, since the constructor without one stops at
// the first NUL. "C:\IM" plus its terminator is 5 + 1 = 6 characters; with "junk" and a second NUL
// it is 11.
const ValueCase kValueCases[] = {
    {"plain string", REG_SZ, std::wstring(L"C:\\IM\0", 6), "C:\\IM"},
    {"string without terminating NUL", REG_SZ, L"C:\\IM", "C:\\IM"},
    {"expandable string taken literally", REG_EXPAND_SZ, std::wstring(L"%SystemRoot%\\IM\0", 16), "%SystemRoot%\\IM"},
    {"accented text", REG_SZ, std::wstring(L"C:\\K\u00e9pek\\\u0171\0", 11), "C:\\K\xC3\xA9pek\\\xC5\xB1"},
    {"text ends at the first NUL", REG_SZ, std::wstring(L"C:\\IM\0junk\0", 11), "C:\\IM"},
    {"long text", REG_SZ, std::wstring(3000, L'x'), std::string(3000, 'x')},
    {"empty string", REG_SZ, std::wstring(L"\0", 1), std::nullopt},
    {"empty data", REG_SZ, L"", std::nullopt},
    {"string list", REG_MULTI_SZ, std::wstring(L"C:\\IM\0\0", 7), std::nullopt},
    {"binary", REG_BINARY, L"C:\\IM", std::nullopt},
};

class ReadLocalMachineStringTest : public testing::TestWithParam<ValueCase> {
 protected:
  // Runs after each test, also after a failed assertion, and removes the whole tree so that no
  // value stored by one case is found by the next.
  void TearDown() override { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kTestRoot); }

  // `size` counts bytes, and the data is stored without an added terminator. Writing below
  // HKEY_LOCAL_MACHINE normally needs administrator rights. A failed ASSERT here returns from
  // Store only; the calling test goes on.
  void Store(const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, win32::Widen(kTestKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const LONG rc = RegSetValueExW(key, name, 0, type, data, size);
    // Closed before the result is checked, because a failing ASSERT_EQ returns at once and would
    // leak the key.
    RegCloseKey(key);
    ASSERT_EQ(rc, ERROR_SUCCESS);
  }
};

TEST_P(ReadLocalMachineStringTest, AcceptsStringsOnly) {
  const ValueCase& c = GetParam();
  // The unterminated "C:\IM" goes in as 5 * 2 = 10 bytes.
  Store(L"BinPath", c.type, reinterpret_cast<const BYTE*>(c.data.data()),
        static_cast<DWORD>(c.data.size() * sizeof(wchar_t)));
  EXPECT_EQ(ReadLocalMachineString(kTestKey, "BinPath"), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLocalMachineStringTest, testing::ValuesIn(kValueCases));

// A plain TEST_F on the parameterized fixture has no parameter, so GetParam must not be called
// here.
TEST_F(ReadLocalMachineStringTest, NumberIsNoString) {
  const DWORD number = 42;
  Store(L"BinPath", REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  EXPECT_EQ(ReadLocalMachineString(kTestKey, "BinPath"), std::nullopt);
}

TEST_F(ReadLocalMachineStringTest, MissingValueOrKey) {
  const std::wstring data(L"C:\\IM\0", 6);
  Store(L"Other", REG_SZ, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size() * 2));
  EXPECT_EQ(ReadLocalMachineString(kTestKey, "BinPath"), std::nullopt);
  // Shows that the key opens and can be read, so the empty answer above comes from the missing
  // value alone.
  EXPECT_EQ(ReadLocalMachineString(kTestKey, "Other"), "C:\\IM");
  EXPECT_EQ(ReadLocalMachineString("SOFTWARE\\OrvikTests\\Missing", "Other"), std::nullopt);
}

}  // namespace
}  // namespace platform
