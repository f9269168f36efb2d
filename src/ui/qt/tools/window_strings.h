// The texts of the tool menu and of the three windows it opens: the compendium,
// the forward-fusion table and the fusion planner. A prompt's text before the
// line break is shown in the status bar; the rest is the command's short name.
#pragma once

#include "ui/texts/tool_texts.h"

#include <QString>

namespace zephalon::strings {

// A text both front ends show, as the window's widgets take it.
inline QString Shared(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along. The views are
    // constexpr and thus ready before the QStrings below are built from them at start-up.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline const QString kMenuTools = QStringLiteral("ﾂｰﾙ(&T)");
// The & marks the letter that picks the entry while the menu is open; D, F and P have to stay
// distinct within it.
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
// In a label, & gives the Alt key that moves the focus to the label's buddy control. N, R, L and A
// differ among the filter labels; a repeated letter in one window would make its key ambiguous.
inline const QString kFilterRace = QStringLiteral("種族(&R):");
inline const QString kFilterLevel = QStringLiteral("LV(&L):");
inline const QString kFilterLevelTo = QStringLiteral("～");
inline const QString kFilterAffinity = QStringLiteral("相性(&A):");
inline const QString kAnyRace = Shared(tool_texts::kAnyRace);
inline const QString kAnyAffinity = Shared(tool_texts::kAnyAffinity);
inline const QString kNoDemonMatches = Shared(tool_texts::kNoDemonMatches);
inline const QString kNoPartnerMatches = Shared(tool_texts::kNoPartnerMatches);
inline const QString kAnyMark = Shared(tool_texts::kAnyMark);
// A pattern to be filled before it is shown: 12 and 300 give "12 / 300 体".
inline const QString kShownCount = Shared(tool_texts::kShownCount);
inline const QString kShownRows = Shared(tool_texts::kShownRows);

// Column headers
inline const QString kHeaderLevel = Shared(tool_texts::kHeaderLevel);
inline const QString kHeaderRace = Shared(tool_texts::kHeaderRace);
inline const QString kHeaderName = Shared(tool_texts::kHeaderName);
// Also a pattern, filled with the skill's number: 3 gives "特技3".
inline const QString kHeaderSkill = Shared(tool_texts::kHeaderSkill);
inline const QString kHeaderFusion = Shared(tool_texts::kHeaderFusion);
inline const QString kNormalFusion = Shared(tool_texts::kNormalFusion);

inline const QString kGroupParameters = Shared(tool_texts::kGroupParameters);
inline const QString kGroupAffinities = Shared(tool_texts::kGroupAffinities);
inline const QString kGroupSkills = Shared(tool_texts::kGroupSkills);
inline const QString kDetail = QStringLiteral("選んだ悪魔(&I):");
// Names for screen readers of the controls no label describes, and tooltips.
inline const QString kFrozenColumnsName = QStringLiteral("悪魔一覧 LV・種族・名前");
inline const QString kMarkName = QStringLiteral("相性の効き方");
inline const QString kMaxLevelName = QStringLiteral("LV 上限");
// The marks are spelled out here and not taken from kAffinityMarks, so a change to that table has
// to be repeated in this text.
inline const QString kMarkTip = QStringLiteral("選んだ相性が無効・弱い・強い・反射・吸収の悪魔だけを表示");

// The forward-fusion table
inline const QString kForwardDemon = QStringLiteral("悪魔(&D):");
inline const QString kMadeOnly = QStringLiteral("合体できる相手のみ(&M)");
inline const QString kMadeOnlyTip = QStringLiteral("通常合体で悪魔ができる相手だけを表示");
inline const QString kHeaderPartner = Shared(tool_texts::kHeaderPartner);
inline const QString kHeaderResult = Shared(tool_texts::kHeaderResult);
inline const QString kHeaderWhy = Shared(tool_texts::kHeaderWhy);
// Why a pair makes nothing; %1, %2 are races or levels, %3 a race, %4 a demon.
inline const QString kWhyOutsideChart = Shared(tool_texts::kWhyOutsideChart);
inline const QString kWhyRacesDoNotFuse = Shared(tool_texts::kWhyRacesDoNotFuse);
// Levels 50 and 60 give "レベル 50+60 が高すぎて", followed by the race in %3.
inline const QString kWhyLevelsTooHigh = Shared(tool_texts::kWhyLevelsTooHigh);
// Takes four values, and the order matters: both levels, then the race, then the demon.
inline const QString kWhySpecialResult = Shared(tool_texts::kWhySpecialResult);

// The fusion planner
inline const QString kOwnedDemons = QStringLiteral("手持ちの悪魔(&O):");
inline const QString kOwnedFilter = QStringLiteral("絞り込み(&S):");
inline const QString kOwnedOnly = QStringLiteral("手持ちのみ(&W)");
inline const QString kOwnedCount = Shared(tool_texts::kOwnedCount);
inline const QString kClearOwned = QStringLiteral("すべて外す(&C)");
inline const QString kPlanTarget = QStringLiteral("目的の悪魔(&T):");
inline const QString kPlanLevelCap = QStringLiteral("レベル制限(&L)");
inline const QString kStepsName = QStringLiteral("合体の手順");
inline const QString kTreeName = QStringLiteral("合体の手順のツリー");
// The wording makes the cap inclusive: at 40 a demon of level 40 may still be used, one of level
// 41 may not.
inline const QString kLevelCapTip = QStringLiteral("このレベルを超える悪魔を使わない方法を探す");
inline const QString kOwnedOnlyTip = QStringLiteral("チェックを入れた悪魔だけを一覧に表示");
// Promises a confirmation, which kAskClearOwned words; the two have to change together.
inline const QString kClearOwnedTip = QStringLiteral("手持ちの悪魔のチェックをすべて外す（確認あり）");
// Names the shortcut as plain text and does not bind it, so a change of key has to be made here
// too.
inline const QString kCopyStepsTip = QStringLiteral("手順を文字としてコピー（Ctrl+C）");
inline const QString kHeaderDemon = Shared(tool_texts::kHeaderDemon);
inline const QString kHeaderHow = Shared(tool_texts::kHeaderHow);
inline const QString kHowOwned = Shared(tool_texts::kHowOwned);
inline const QString kHowStep = Shared(tool_texts::kHowStep);
// Unlike kHowStep, this says that the demon has been made already: for step 2 the one reads "手順
// 2", the other "手順 2 で作成済み".
inline const QString kHowMadeAt = Shared(tool_texts::kHowMadeAt);
inline const QString kPlanFound = Shared(tool_texts::kPlanFound);
// Fusions and changes are counted apart, a change being a step with no second material: 3 and 1
// give "合体 3 回と変化 1 回で作れます。".
inline const QString kPlanFoundWithChanges = Shared(tool_texts::kPlanFoundWithChanges);
// Qualifies a plan that was found and does not replace its verdict: the steps work, but the search
// reached its bound, put in as %1, before ruling out a shorter plan.
inline const QString kPlanNotProven = Shared(tool_texts::kPlanNotProven);
// Not among the shared texts: the window searches on another thread and has a wait to describe,
// while the page's zw_plan returns the finished plan from the same call.
inline const QString kPlanning = QStringLiteral("計画を探しています…");
inline const QString kPlanNothingOwned = Shared(tool_texts::kPlanNothingOwned);
inline const QString kAskClearOwned = Shared(tool_texts::kAskClearOwned);
// C is already the key of kClearOwned in the planner, so this button answers to Y.
inline const QString kCopySteps = QStringLiteral("コピー(&Y)");
inline const QString kPlanOwnedTarget = Shared(tool_texts::kPlanOwnedTarget);
inline const QString kPlanAboveCap = Shared(tool_texts::kPlanAboveCap);
// Ends in a colon, so the recipe has to follow it.
inline const QString kPlanSpecial = Shared(tool_texts::kPlanSpecial);
inline const QString kPlanUnreachable = Shared(tool_texts::kPlanUnreachable);
// Differs from kPlanUnreachable in that ways to make the target exist, but each needs a demon
// above the cap. %1 is the target and %2 the cap.
inline const QString kPlanUnderCap = Shared(tool_texts::kPlanUnderCap);

// What a row of a tool window does, and its context menu.
inline const QString kPickResult = QStringLiteral("合体結果を目的に(&R)");
inline const QString kPickPartner = QStringLiteral("相手を目的に(&P)");
inline const QString kPickDemon = QStringLiteral("目的の悪魔に(&T)");
inline const QString kCopyRow = QStringLiteral("コピー(&C)");
// The sort a header click gives, by the column the menu was opened on: the Menu key's way to it.
inline const QString kSortAscending = QStringLiteral("「%1」の昇順に並べ替え(&A)");
// %1 takes the column's caption, as in "「種族」の降順に並べ替え". A caption that is itself a pattern, such as
// kHeaderSkill, has to be filled first, or its own %1 stays in the entry.
inline const QString kSortDescending = QStringLiteral("「%1」の降順に並べ替え(&D)");
// A row whose pair makes nothing has no result to pick, hence the partner named in brackets as the
// fallback.
inline const QString kHintForward
    = QStringLiteral("ダブルクリックか Enter で、行の合体結果（ない行は相手）を目的の悪魔にします");
inline const QString kHintSteps = QStringLiteral("ダブルクリックか Enter で、手順の合体結果を目的の悪魔にします");
inline const QString kHintDemons = QStringLiteral("ダブルクリックか Enter で、その悪魔を目的の悪魔にします");

} // namespace zephalon::strings
