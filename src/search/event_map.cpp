#include "search/event_map.h"

#include "form/control_ids.h"

#include <array>

namespace zephalon {

namespace {

constexpr EventMapEntry kEventMap[] = {
    {IDC_NEUTRAL, BN_CLICKED, &CKorvoView::OnNeutral},
    {IDC_NEUTRAL_RACE_SEARCH, BN_CLICKED, &CKorvoView::OnNeutralRaceSearch},
    {IDC_RACE_PAIRS, LBN_SELCHANGE, &CKorvoView::OnSelchangeRacePairs},
    {IDC_RACE_MEMBERS, LBN_SELCHANGE, &CKorvoView::OnSelchangeRaceMembers},
    {IDC_RACE, CBN_SELCHANGE, &CKorvoView::OnSelchangeRace},
    {IDC_REVERSE, BN_CLICKED, &CKorvoView::OnReverse},
    {IDC_AUTO_LEVEL, BN_CLICKED, &CKorvoView::OnAutoLevel},
    {IDC_LEVEL_CAP, BN_CLICKED, &CKorvoView::OnLevelCap},
    {IDC_LEVEL_CAP_VALUE, EN_CHANGE, &CKorvoView::OnChangeLevelCap},
    {IDC_LEVEL_LIST, CBN_SELCHANGE, &CKorvoView::OnSelchangeLevelList},
    {IDC_RACE, CBN_EDITCHANGE, &CKorvoView::OnEditchangeRace},
    {IDC_AUTO_LEVEL_LABEL, STN_CLICKED, &CKorvoView::OnAutoLevelLabel},
    {IDC_LEVEL_CAP_LABEL, STN_CLICKED, &CKorvoView::OnLevelCapLabel},
    {IDC_LEVEL_CAP_LABEL2, STN_CLICKED, &CKorvoView::OnLevelCapLabel2},
    {IDC_MATERIAL_RACE, CBN_EDITCHANGE, &CKorvoView::OnEditchangeMaterialRace},
    {IDC_MATERIAL_RACE, CBN_SELCHANGE, &CKorvoView::OnSelchangeMaterialRace},
    {IDC_MATERIAL_A, LBN_SELCHANGE, &CKorvoView::OnSelchangeMaterialA},
    {IDC_MATERIAL_B, LBN_SELCHANGE, &CKorvoView::OnSelchangeMaterialB},
    {IDC_LEVEL_LIST, CBN_EDITCHANGE, &CKorvoView::OnEditchangeLevelList},
    {IDC_RESULTS, LBN_SELCHANGE, &CKorvoView::OnSelchangeResults},
};

// Most notifications, such as every pane edit's change of text, come from
// controls the map routes nothing for: a table made from the map at compile time
// ends them at once.
constexpr auto kRouted = [] {
    std::array<bool, kControlIdCount> routed {};
    for (const EventMapEntry& entry : kEventMap)
        routed.at(static_cast<std::size_t>(entry.id - kFirstControlId)) = true;
    return routed;
}();

} // namespace

std::span<const EventMapEntry> NavigatorEventMap()
{
    return kEventMap;
}

namespace {

bool IsRouted(int id)
{
    return id >= kFirstControlId && id <= kLastControlId && kRouted[static_cast<std::size_t>(id - kFirstControlId)];
}

// The map's entry for a routed control, its handler run. Out of line: most
// notifications end at IsRouted, and stay a few instructions.
[[gnu::noinline]] bool DispatchRouted(CKorvoView& view, int id, int code)
{
    for (const EventMapEntry& entry : kEventMap) {
        if (entry.id == id && entry.code == code) {
            // A user's selection change always leaves an entry selected; one that
            // reports none is not acted on.
            if (code == LBN_SELCHANGE && view.Form().GetCurSel(id) < 0)
                return true;
            (view.*entry.handler)();
            return true;
        }
    }
    return false;
}

} // namespace

bool DispatchNotification(CKorvoView& view, int id, int code)
{
    return IsRouted(id) && DispatchRouted(view, id, code);
}

void RouteNotifications(NotificationSource& form, CKorvoView& view)
{
    static constexpr auto kAnswered = [] {
        std::array<int, std::size(kEventMap)> ids {};
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = kEventMap[i].id;
        return ids;
    }();
    form.SetNotificationSink([&view](int id, int code) { DispatchNotification(view, id, code); }, kAnswered);
}

} // namespace zephalon
