// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the system's notepad.exe in the tests' wine prefix: each
// start appends one line to the file named by VIRDANA_NOTEPAD_RECORD, the
// number of arguments and the first ("2|C:\…\data\th.txt"). Built as
// planted_notepad, it is the notepad.exe that a search of the program's or
// the current folder would find, and records "planted|" and where it is.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    wchar_t record[32768];
    const DWORD length = GetEnvironmentVariableW(L"VIRDANA_NOTEPAD_RECORD", record, 32768);
    if (length == 0 || length >= 32768)
        return 0;

    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
#ifdef PLANTED
    wchar_t self[32768];
    GetModuleFileNameW(nullptr, self, 32768);
    std::wstring line = L"planted|" + std::wstring(self);
#else
    std::wstring line = std::to_wstring(count - 1) + L"|" + (count > 1 ? arguments[1] : L"");
#endif
    line += L"\n";
    LocalFree(arguments);

    const HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const std::string bytes = utf8(line);
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
