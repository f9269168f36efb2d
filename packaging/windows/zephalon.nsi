; The Windows setup program: for the current user without administrator rights by
; default, for all users with /ALLUSERS when run as administrator.
;   makensis -INPUTCHARSET UTF8 -DVERSION=6.0.2 -DPAYLOAD=<payload.nsh> -DICON=<zephalon.ico>
;            -DOUTFILE=<setup.exe> zephalon.nsi
; PAYLOAD defines the macros InstallPayload and RemovePayload: the File and the
; Delete lines of every file of the ready-to-run folder, so that the uninstaller
; removes exactly what was installed and nothing the user put beside it.
Target amd64-unicode

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "${PAYLOAD}"

!define APP "Quorvane ZEPHALON"
!define PUBLISHER "Quorvane ZEPHALON developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; The program's own settings (recent files, owned demons), per user.
!define SETTINGS_PARENT "Software\Local AppWizard-Generated Applications"
!define SETTINGS_KEY "${SETTINGS_PARENT}\${APP}"
!define MENU_FOLDER "$SMPROGRAMS\${APP}"
; Windows' code for "the requested operation requires elevation".
!define ERROR_ELEVATION_REQUIRED 740

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${APP} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zephalon.exe"
!define MUI_COMPONENTSPAGE_NODESC
; The standard welcome asks to close every other program, which a per-user install
; into its own folder does not need.
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP "$(SettingsChoice)"
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Japanese"

LangString WelcomeText ${LANG_JAPANESE} "$(^NameDA) ${VERSION} をインストールします。$\r$\n$\r$\n以前のバージョンがあれば置き換えます。最近使ったファイルと手持ちの悪魔はそのまま残ります。$\r$\n$\r$\n$_CLICK"
LangString NeedsAdministrator ${LANG_JAPANESE} "すべてのユーザー用にインストールまたはアンインストールするには、管理者として実行してください。"
LangString ConsoleShortcut ${LANG_JAPANESE} "${APP} コマンド ライン"
LangString SettingsSection ${LANG_JAPANESE} "設定も削除する"
LangString SettingsChoice ${LANG_JAPANESE} "最近使ったファイルと手持ちの悪魔の設定は、そのままではアンインストールの後も残ります。これらも削除するときはチェックしてください。$_CLICK"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "${APP} セットアップ"
VIAddVersionKey /LANG=${LANG_JAPANESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "OriginalFilename" "zephalon-${VERSION}-setup.exe"

; /ALLUSERS switches to the machine's folders and keys; without administrator
; rights it stops instead of installing half of it where it is not allowed.
!macro ChooseScope un
Function ${un}ChooseScope
    Exch $0
    ${If} $0 == 1
        System::Call "shell32::IsUserAnAdmin() i .r0"
        ${If} $0 = 0
            MessageBox MB_ICONSTOP "$(NeedsAdministrator)" /SD IDOK
            SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
            Quit
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
    Pop $0
FunctionEnd
!macroend
!insertmacro ChooseScope ""
!insertmacro ChooseScope "un."

Var AllUsers

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${If} ${Errors}
        StrCpy $AllUsers 0
    ${Else}
        StrCpy $AllUsers 1
    ${EndIf}
    Push $AllUsers
    Call ChooseScope
    ; /D= sets the folder before this runs; otherwise an earlier install's folder,
    ; so that an upgrade replaces it in place.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\${APP}"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${APP}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "-Program"
    ; An earlier install in this folder goes first, by its own list, so that no file
    ; this version no longer has stays behind; its settings stay.
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
    ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    ${EndIf}
    !insertmacro InstallPayload
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The shortcuts start in the program's folder, where the console finds zephalon-cli.
    CreateDirectory "${MENU_FOLDER}"
    CreateShortcut "${MENU_FOLDER}\${APP}.lnk" "$INSTDIR\zephalon.exe" "" "$INSTDIR\zephalon.exe" 0
    CreateShortcut "${MENU_FOLDER}\$(ConsoleShortcut).lnk" "$SYSDIR\cmd.exe" "/k zephalon-cli.exe --help" \
        "$INSTDIR\zephalon.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zephalon.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "-un.Program"
    !insertmacro RemovePayload
    Delete "$INSTDIR\uninstall.exe"
    ; Not /r: whatever the user keeps in the folder stays, and so does the folder.
    RMDir "$INSTDIR"
    Delete "${MENU_FOLDER}\${APP}.lnk"
    Delete "${MENU_FOLDER}\$(ConsoleShortcut).lnk"
    RMDir "${MENU_FOLDER}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

; Off unless chosen on the components page or asked for with /REMOVESETTINGS.
Section /o "un.$(SettingsSection)" UnSettings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT}"
    ; The settings' lock lives beside where a settings file would be; it goes when
    ; released, its folder stays. Removed if nothing else is in it.
    SetShellVarContext current
    RMDir "$APPDATA\Local AppWizard-Generated Applications"
SectionEnd

Function un.onInit
    ; The uninstaller serves the install whose key names its folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Push 1
    ${Else}
        Push 0
    ${EndIf}
    Call un.ChooseScope
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVESETTINGS" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${UnSettings} ${SF_SELECTED}
    ${EndIf}
FunctionEnd
