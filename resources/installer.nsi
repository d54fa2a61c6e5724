; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of Вирдана for 64-bit Windows, made by makensis from the
; folder the zip holds (cmake/windows_installer.cmake runs it):
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.1 -DPAYLOAD=folder
;            -DFILES=files.nsh -DOUTFILE=setup.exe installer.nsi
;
; FILES names each file of PAYLOAD, so that the uninstaller deletes exactly
; what was installed: the install folder may hold the user's own files too,
; and whatever the program keeps in %APPDATA%\virdana is the user's.
; It installs for the current user alone, without administrator rights.
; /S installs, and the uninstaller removes, without a window.

; The program is 64-bit only; a 32-bit installer would not start where
; only 64-bit programs run (wine without its 32-bit half, for one).
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Вирдана"
!define PUBLISHER "Вирдана"
; An ASCII key name: tools that read the registry in the console's code
; page then still find it.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Virdana"
!define UNINSTALLER "uninstall.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include MUI2.nsh
!include /CHARSET=UTF8 "${FILES}"

!define MUI_ICON "${__FILEDIR__}/virdana.ico"
!define MUI_UNICON "${__FILEDIR__}/virdana.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
; The GPL asks nothing of the one who runs the program: the page shows it
; and goes on with "Далее", with nothing to accept.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Вирдана — свободная программа. Лицензия не ограничивает её использование; она говорит, на каких условиях программу можно изменять и распространять."
!insertmacro MUI_PAGE_LICENSE "${PAYLOAD}/LICENSE"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\virdana.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

Section "!${PRODUCT}" SecProgram
    SectionIn RO
    Call RemovePreviousInstall

    !insertmacro VIRDANA_INSTALL_FILES
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The shortcut's working folder is the output folder: the program's own.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\virdana.exe"

    ; The entry in "Apps & features" (Programs and Features).
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\virdana.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the section's files add up.
    SectionGetSize ${SecProgram} $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Ярлык на рабочем столе" SecDesktop
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\virdana.exe"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Программа, её справочные тексты и ярлык в меню «Пуск»."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Ярлык программы на рабочем столе."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    ; An update keeps the desktop shortcut of the install it replaces.
    IfFileExists "$DESKTOP\${PRODUCT}.lnk" 0 +2
        SectionSetFlags ${SecDesktop} ${SF_SELECTED}
FunctionEnd

; An earlier install is taken away by its own uninstaller, which knows its
; files: those this version no longer ships go with the rest. It runs in
; place (_?=), waited for, and leaves only itself behind.
Function RemovePreviousInstall
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" done
    IfFileExists "$0\${UNINSTALLER}" 0 done
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
done:
FunctionEnd

Section "Uninstall"
    !insertmacro VIRDANA_UNINSTALL_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only if empty: a file of the user's keeps the folder.
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
