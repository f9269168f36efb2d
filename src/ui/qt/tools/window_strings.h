// The texts of the tool menu and of the three windows it opens: the compendium,
// the forward-fusion table and the fusion planner. A prompt's text before the
// line break is shown in the status bar; the rest is the command's short name.
#pragma once

#include <QString>

namespace zephalon::strings {

inline const QString kMenuTools = QStringLiteral("ﾂｰﾙ(&T)");
inline const QString kMenuCompendium = QStringLiteral("悪魔一覧(&D)...");
inline const QString kMenuForward = QStringLiteral("合体結果一覧(&F)...");
inline const QString kMenuPlanner = QStringLiteral("合体計画(&P)...");

inline const QString kPromptCompendium
    = QStringLiteral("全悪魔のﾃﾞｰﾀを一覧表示し、名前、特技、種族、ﾚﾍﾞﾙ、相性で絞り込む\n悪魔一覧");
inline const QString kPromptForward = QStringLiteral("選んだ悪魔とほかの全悪魔との合体結果を一覧表示\n合体結果一覧");
inline const QString kPromptPlanner
    = QStringLiteral("手持ちの悪魔から目的の悪魔を作る、合体の回数が最も少ない方法を表示\n合体計画");

inline const QString kCompendiumCaption = QStringLiteral("悪魔一覧");
inline const QString kForwardCaption = QStringLiteral("合体結果一覧");
inline const QString kPlannerCaption = QStringLiteral("合体計画");

// Filter controls
inline const QString kFilterText = QStringLiteral("名前・特技(&N):");
inline const QString kFilterRace = QStringLiteral("種族(&R):");
inline const QString kFilterLevel = QStringLiteral("LV(&L):");
inline const QString kFilterLevelTo = QStringLiteral("～");
inline const QString kFilterAffinity = QStringLiteral("相性(&A):");
inline const QString kAnyRace = QStringLiteral("全種族");
inline const QString kAnyAffinity = QStringLiteral("全属性");
inline const QString kAnyMark = QStringLiteral("指定なし");
inline const QString kShownCount = QStringLiteral("%1 / %2 体");
inline const QString kShownRows = QStringLiteral("%1 / %2 件");

// Column headers
inline const QString kHeaderLevel = QStringLiteral("LV");
inline const QString kHeaderRace = QStringLiteral("種族");
inline const QString kHeaderName = QStringLiteral("名前");
inline const QString kHeaderSkill = QStringLiteral("特技%1");
inline const QString kHeaderFusion = QStringLiteral("合体");
inline const QString kNormalFusion = QStringLiteral("通常合体");

inline const QString kGroupParameters = QStringLiteral("パラメータ");
inline const QString kGroupAffinities = QStringLiteral("相性");
inline const QString kGroupSkills = QStringLiteral("特技");
inline const QString kDetail = QStringLiteral("選んだ悪魔(&I):");
// Names for screen readers of the controls no label describes, and tooltips.
inline const QString kFrozenColumnsName = QStringLiteral("悪魔一覧 LV・種族・名前");
inline const QString kMarkName = QStringLiteral("相性の効き方");
inline const QString kMaxLevelName = QStringLiteral("LV 上限");
inline const QString kMarkTip = QStringLiteral("選んだ相性が無効・弱い・強い・反射・吸収の悪魔だけを表示");

// The forward-fusion table
inline const QString kForwardDemon = QStringLiteral("悪魔(&D):");
inline const QString kMadeOnly = QStringLiteral("合体できる相手のみ(&M)");
inline const QString kMadeOnlyTip = QStringLiteral("通常合体で悪魔ができる相手だけを表示");
inline const QString kHeaderPartner = QStringLiteral("相手");
inline const QString kHeaderResult = QStringLiteral("合体結果");
inline const QString kHeaderWhy = QStringLiteral("備考");
// Why a pair makes nothing; %1, %2 are races or levels, %3 a race, %4 a demon.
inline const QString kWhyOutsideChart = QStringLiteral("%1は種族同士の合体に加わりません");
inline const QString kWhyRacesDoNotFuse = QStringLiteral("%1と%2は合体しません");
inline const QString kWhyLevelsTooHigh = QStringLiteral("レベル %1+%2 が高すぎて%3になりません");
inline const QString kWhySpecialResult = QStringLiteral("レベル %1+%2 は通常合体不能の%3 %4に当たります");

// The fusion planner
inline const QString kOwnedDemons = QStringLiteral("手持ちの悪魔(&O):");
inline const QString kOwnedFilter = QStringLiteral("絞り込み(&S):");
inline const QString kOwnedOnly = QStringLiteral("手持ちのみ(&W)");
inline const QString kOwnedCount = QStringLiteral("手持ち %1 体");
inline const QString kClearOwned = QStringLiteral("すべて外す(&C)");
inline const QString kPlanTarget = QStringLiteral("目的の悪魔(&T):");
inline const QString kPlanLevelCap = QStringLiteral("レベル制限(&L)");
inline const QString kStepsName = QStringLiteral("合体の手順");
inline const QString kTreeName = QStringLiteral("合体の手順のツリー");
inline const QString kLevelCapTip = QStringLiteral("このレベルを超える悪魔を使わない方法を探す");
inline const QString kOwnedOnlyTip = QStringLiteral("チェックを入れた悪魔だけを一覧に表示");
inline const QString kClearOwnedTip = QStringLiteral("手持ちの悪魔のチェックをすべて外す（確認あり）");
inline const QString kCopyStepsTip = QStringLiteral("手順を文字としてコピー（Ctrl+C）");
inline const QString kHeaderDemon = QStringLiteral("悪魔");
inline const QString kHeaderHow = QStringLiteral("入手");
inline const QString kHowOwned = QStringLiteral("手持ち");
inline const QString kHowStep = QStringLiteral("手順 %1");
inline const QString kHowMadeAt = QStringLiteral("手順 %1 で作成済み");
inline const QString kPlanFound = QStringLiteral("合体 %1 回で作れます。");
inline const QString kPlanFoundWithChanges = QStringLiteral("合体 %1 回と変化 %2 回で作れます。");
inline const QString kPlanNotProven
    = QStringLiteral("これより少ない手順がないかは、探索の上限（%1 通り）までに確かめきれませんでした。");
inline const QString kPlanning = QStringLiteral("計画を探しています…");
inline const QString kPlanNothingOwned = QStringLiteral("手持ちの悪魔にチェックを入れてください");
inline const QString kAskClearOwned = QStringLiteral("手持ちの悪魔 %1 体のチェックをすべて外しますか?");
inline const QString kCopySteps = QStringLiteral("コピー(&Y)");
inline const QString kPlanOwnedTarget = QStringLiteral("%1は手持ちです。");
inline const QString kPlanAboveCap = QStringLiteral("%1はレベル制限 %2 を超えています。");
inline const QString kPlanSpecial = QStringLiteral("%1は通常合体では作れません。作り方:");
inline const QString kPlanUnreachable = QStringLiteral("手持ちの悪魔からの通常合体では%1を作れません。");
inline const QString kPlanUnderCap = QStringLiteral("%1を作るには、どの方法にもレベル %2 を超える悪魔が入ります。");

// What a row of a tool window does, and its context menu.
inline const QString kPickResult = QStringLiteral("合体結果を目的に(&R)");
inline const QString kPickPartner = QStringLiteral("相手を目的に(&P)");
inline const QString kPickDemon = QStringLiteral("目的の悪魔に(&T)");
inline const QString kCopyRow = QStringLiteral("コピー(&C)");
inline const QString kHintForward
    = QStringLiteral("ダブルクリックか Enter で、行の合体結果（ない行は相手）を目的の悪魔にします");
inline const QString kHintSteps = QStringLiteral("ダブルクリックか Enter で、手順の合体結果を目的の悪魔にします");
inline const QString kHintDemons = QStringLiteral("ダブルクリックか Enter で、その悪魔を目的の悪魔にします");

} // namespace zephalon::strings
