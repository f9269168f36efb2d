// The texts the window's tools and the browser edition's tools both show, in UTF-8:
// filters, column headers, why a pair makes nothing and the planner's verdicts.
// Each front end words the core's results with these, so the two say the same.
// %1, %2, ... stand for the values the front end puts in, in order.
#pragma once

#include <string_view>

namespace zephalon::tool_texts {

// Filters
inline constexpr std::string_view kAnyRace = "全種族";
inline constexpr std::string_view kAnyAffinity = "全属性";
inline constexpr std::string_view kAnyMark = "指定なし";
inline constexpr std::string_view kShownCount = "%1 / %2 体";
inline constexpr std::string_view kShownRows = "%1 / %2 件";
// Where a filter leaves nothing to show, what to do about it
inline constexpr std::string_view kNoDemonMatches = "条件に合う悪魔はいません。絞り込みを緩めてください。";
inline constexpr std::string_view kNoPartnerMatches = "条件に合う相手はいません。絞り込みを緩めてください。";

// Column headers
inline constexpr std::string_view kHeaderLevel = "LV";
inline constexpr std::string_view kHeaderRace = "種族";
inline constexpr std::string_view kHeaderName = "名前";
inline constexpr std::string_view kHeaderSkill = "特技%1";
inline constexpr std::string_view kHeaderFusion = "合体";
// The compendium's column groups, so that the two 魔力 are told apart
inline constexpr std::string_view kGroupParameters = "パラメータ";
inline constexpr std::string_view kGroupAffinities = "相性";
inline constexpr std::string_view kGroupSkills = "特技";
inline constexpr std::string_view kNormalFusion = "通常合体";
inline constexpr std::string_view kHeaderPartner = "相手";
inline constexpr std::string_view kHeaderResult = "合体結果";
inline constexpr std::string_view kHeaderWhy = "備考";
inline constexpr std::string_view kHeaderDemon = "悪魔";
inline constexpr std::string_view kHeaderHow = "入手";

// Why a pair makes nothing; %1, %2 are races or levels, %3 a race, %4 a demon.
inline constexpr std::string_view kWhyOutsideChart = "%1は種族同士の合体に加わりません";
inline constexpr std::string_view kWhyRacesDoNotFuse = "%1と%2は合体しません";
inline constexpr std::string_view kWhyLevelsTooHigh = "レベル %1+%2 が高すぎて%3になりません";
inline constexpr std::string_view kWhySpecialResult = "レベル %1+%2 は通常合体不能の%3 %4に当たります";

// The planner
inline constexpr std::string_view kOwnedCount = "手持ち %1 体";
inline constexpr std::string_view kHowOwned = "手持ち";
inline constexpr std::string_view kHowStep = "手順 %1";
inline constexpr std::string_view kHowMadeAt = "手順 %1 で作成済み";
inline constexpr std::string_view kPlanFound = "合体 %1 回で作れます。";
inline constexpr std::string_view kPlanFoundWithChanges = "合体 %1 回と変化 %2 回で作れます。";
inline constexpr std::string_view kPlanNotProven
    = "これより少ない手順がないかは、探索の上限（%1 通り）までに確かめきれませんでした。";
inline constexpr std::string_view kPlanNothingOwned = "手持ちの悪魔にチェックを入れてください";
inline constexpr std::string_view kAskClearOwned = "手持ちの悪魔 %1 体のチェックをすべて外しますか?";
inline constexpr std::string_view kPlanOwnedTarget = "%1は手持ちです。";
inline constexpr std::string_view kPlanAboveCap = "%1はレベル制限 %2 を超えています。";
inline constexpr std::string_view kPlanSpecial = "%1は通常合体では作れません。作り方:";
inline constexpr std::string_view kPlanUnreachable = "手持ちの悪魔からの通常合体では%1を作れません。";
inline constexpr std::string_view kPlanUnderCap = "%1を作るには、どの方法にもレベル %2 を超える悪魔が入ります。";

} // namespace zephalon::tool_texts
