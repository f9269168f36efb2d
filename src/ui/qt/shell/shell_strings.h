// The shell's texts: captions, menu 128, the prompts of its commands and the
// document template's names. A prompt's text before the line break is shown in
// the status bar; the rest is the command's short name.
#pragma once

#include "zephalon/version.h"

#include <QString>

namespace zephalon::strings {

inline const QString kAppName = QStringLiteral("Quorvane ZEPHALON");
inline const QString kSettingsKey = QStringLiteral("Local AppWizard-Generated Applications");
inline const QString kMainCaption = QStringLiteral("Quorvane ZEPHALON ver" ZEPHALON_VERSION_TEXT);
// The window title of the document template; the add-to-title rule puts the
// document's title before it.
inline const QString kTemplateTitle = QStringLiteral("Quorvane ZEPHALON ver 6.00");
inline const QString kUntitled = QStringLiteral("無題");
inline const QString kReady = QStringLiteral("ﾚﾃﾞｨ");

inline const QString kMenuFile = QStringLiteral("ﾌｧｲﾙ(&F)");
inline const QString kMenuExit = QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)");
inline const QString kMenuView = QStringLiteral("表示(&V)");
inline const QString kMenuStatusBar = QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&S)");
inline const QString kMenuHelp = QStringLiteral("ﾍﾙﾌﾟ(&H)");
inline const QString kMenuAbout = QStringLiteral("Quorvane ZEPHALONのﾊﾞｰｼﾞｮﾝ情報(&A)...");

inline const QString kPromptAbout = QStringLiteral("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報");
inline const QString kPromptExit = QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了");
inline const QString kPromptStatusBar = QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え");

inline const QString kAboutCaption = QStringLiteral("Quorvane ZEPHALONのﾊﾞｰｼﾞｮﾝ情報");

// Messages of the open and save commands; %1 is the file.
inline const QString kOpenNotFound = QStringLiteral("%1\nﾌｧｲﾙが見つかりません。");
inline const QString kOpenFolder = QStringLiteral("%1\nﾌｫﾙﾀﾞは開けません。");
inline const QString kOpenNotAFile = QStringLiteral("%1\n通常のﾌｧｲﾙではないので開けません。");
inline const QString kOpenUnreadable = QStringLiteral("%1\nﾌｧｲﾙを読み込めません。");
inline const QString kSaveExists = QStringLiteral("%1\nこのﾌｧｲﾙは既にあります。ﾌｧｲﾙの内容は変更しません。");
inline const QString kSaveFailed = QStringLiteral("%1\nﾌｧｲﾙを作成できません。");
// The same, saying why; %2 is the reason.
inline const QString kSaveFailedBecause = QStringLiteral("%1\nﾌｧｲﾙを作成できません: %2");
inline const QString kSaveBadName = QStringLiteral("%1\nﾌｧｲﾙ名に改行などの制御文字は使えません。");

// Why a file could not be written or read, from the system's error.
inline const QString kReasonNoSpace = QStringLiteral("ﾃﾞｨｽｸに空きがありません。");
inline const QString kReasonReadOnly = QStringLiteral("読み取り専用の場所です。");
inline const QString kReasonNameTooLong = QStringLiteral("ﾌｧｲﾙ名が長すぎます。");
inline const QString kReasonNoPermission = QStringLiteral("ｱｸｾｽが許可されていません。");
inline const QString kReasonNotAFile = QStringLiteral("通常のﾌｧｲﾙではありません。");
inline const QString kReasonTooLarge = QStringLiteral("ﾌｧｲﾙが大きすぎます。");
inline const QString kReasonBusy = QStringLiteral("ほかのﾌﾟﾛｸﾞﾗﾑが使用中です。");
inline const QString kReasonUnreadable = QStringLiteral("設定を読み込めません。");

// Shown once a run when a change of the settings could not be kept; %1 is the
// settings file, %2 the reason.
inline const QString kSettingsNotStored = QStringLiteral("設定を保存できませんでした。\n%1\n%2");

// The part of a prompt shown in the status bar.
inline QString StatusPrompt(const QString& prompt)
{
    return prompt.section(QLatin1Char('\n'), 0, 0);
}

} // namespace zephalon::strings
