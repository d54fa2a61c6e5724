// SPDX-License-Identifier: GPL-3.0-or-later
// manifest_probe.exe PROGRAM: reads the manifest compiled into PROGRAM (its
// resource 1) as the system's loader does, and checks what it asks for:
// comctl32 6, which the loader must then find and load (the system's
// controls in their current look), and per-monitor DPI awareness in the
// namespaces Windows reads it from (else the system would stretch the
// window's bitmap on a high-DPI monitor, and a wrong namespace is silently
// ignored). Exits 1, saying which, if any is not so.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void check(const char *what, const std::wstring &expected, const std::wstring &actual)
{
    const bool same = expected == actual;
    std::printf("%s %s: expected '%ls', got '%ls'\n", same ? "PASS" : "FAIL", what, expected.c_str(), actual.c_str());
    if (!same)
        ++failures;
}

std::wstring setting(HANDLE context, const wchar_t *space, const wchar_t *name)
{
    wchar_t value[256] = {};
    SIZE_T size = 0;
    if (!QueryActCtxSettingsW(0, context, space, name, value, 256, &size))
        return L"(none: error " + std::to_wstring(GetLastError()) + L")";
    return value;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: manifest_probe PROGRAM\n");
        return 2;
    }
    ACTCTXW request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = argv[1];
    request.lpResourceName = MAKEINTRESOURCEW(1); // CREATEPROCESS_MANIFEST_RESOURCE_ID
    const HANDLE context = CreateActCtxW(&request);
    if (context == INVALID_HANDLE_VALUE) {
        std::printf("FAIL no manifest the loader accepts in %ls (error %lu)\n", argv[1], GetLastError());
        return 1;
    }

    check("dpiAware (2005)", L"true/pm",
          setting(context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"));
    check("dpiAwareness (2016)", L"PerMonitorV2,PerMonitor",
          setting(context, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"));

    // comctl32 6 is a side-by-side assembly of its own: the manifest's
    // dependency makes the loader take it from there, not from the system
    // folder (version 5). Its folder names the assembly and its version.
    ULONG_PTR cookie = 0;
    std::wstring assembly = L"(not loaded)";
    if (ActivateActCtx(context, &cookie)) {
        if (const HMODULE comctl = LoadLibraryW(L"comctl32.dll")) {
            wchar_t path[MAX_PATH] = {};
            GetModuleFileNameW(comctl, path, MAX_PATH);
            assembly = path;
            CharLowerW(assembly.data());
            const std::size_t file = assembly.rfind(L'\\');
            const std::size_t folder = file == std::wstring::npos ? file : assembly.rfind(L'\\', file - 1);
            assembly = folder == std::wstring::npos ? assembly : assembly.substr(folder + 1, file - folder - 1);
            // amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0.<build>_…
            const std::wstring prefix = L"amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0.";
            if (assembly.compare(0, prefix.size(), prefix) == 0)
                assembly = L"common-controls 6.0";
        }
        DeactivateActCtx(0, cookie);
    }
    check("comctl32 loaded from", L"common-controls 6.0", assembly);
    ReleaseActCtx(context);
    return failures == 0 ? 0 : 1;
}
