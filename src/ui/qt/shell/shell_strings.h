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

// The part of a prompt shown in the status bar.
inline QString StatusPrompt(const QString& prompt)
{
    return prompt.section(QLatin1Char('\n'), 0, 0);
}

} // namespace zephalon::strings
