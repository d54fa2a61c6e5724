// SPDX-License-Identifier: GPL-3.0-or-later
// shortcut_target.exe LINK: prints, in UTF-8, what the shortcut LINK (a
// .lnk file) starts and where: "target|working folder|arguments". The
// installer's test reads its Start-menu shortcut with it, as the shell
// would, rather than picking the shell link's bytes apart.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ))) {
        wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {}, arguments[MAX_PATH] = {};
        // The target as stored, environment variables unexpanded.
        if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))
            && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))
            && SUCCEEDED(link->GetArguments(arguments, MAX_PATH))) {
            const std::string line = utf8(target) + "|" + utf8(folder) + "|" + utf8(arguments) + "\n";
            DWORD written = 0;
            WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
            status = 0;
        }
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return status;
}
