// Control ids of the navigator form: the vocabulary between the controller and any front end.
#pragma once

namespace zephalon {

enum ControlId : int {
    IDC_STATIC = -1, // labels, group boxes and the icon: never addressed

    // Search column
    IDC_LEVEL_LIST = 1024, // every demon in level order
    IDC_RACE = 1005, // race selector
    IDC_RACE_MEMBERS = 1002, // the target is picked here
    IDC_NEUTRAL_MARK = 1014,
    IDC_NEUTRAL = 1006,
    IDC_REVERSE_MARK = 1016,
    IDC_REVERSE = 1015,
    IDC_AUTO_LEVEL = 1017,
    IDC_AUTO_LEVEL_LABEL = 1025,
    IDC_LEVEL_CAP = 1018,
    IDC_LEVEL_CAP_LABEL = 1028,
    IDC_LEVEL_CAP_VALUE = 1019,
    IDC_LEVEL_CAP_SPIN = 1023,
    IDC_LEVEL_CAP_LABEL2 = 1029,
    IDC_UNUSED_EDIT = 1013,
    IDC_SPECIAL_INFO = 1008,

    // Result column
    IDC_MATERIAL_RACE = 1000,
    IDC_RACE_PAIRS = 1001,
    IDC_MATERIAL_A = 1003,
    IDC_MATERIAL_B = 1004,
    IDC_RESULTS = 1009,
    IDC_RACE_A_NAME = 1010,
    IDC_RACE_B_NAME = 1011,
    IDC_NEUTRAL_RACE_SEARCH = 1007,
    IDC_UNUSED_LIST = 1012,
    IDC_RACE_A_TEXT = 1021, // hidden mirrors of the current pair's race texts
    IDC_RACE_B_TEXT = 1022,

    // Hidden flag echoes
    IDC_ECHO_NO_NORMAL_FUSION = 1120,
    IDC_ECHO_REVERSE = 1121,
    IDC_ECHO_NEUTRAL = 1122,
    IDC_ECHO_MATERIAL_FILTER = 1123,
    IDC_ECHO_UNUSED = 1124,
    IDC_ECHO_COMBO_SELECTED = 1126,
    IDC_ECHO_TARGET_FUSABLE = 1127,
    IDC_ECHO_PAIR_SELECTED = 1128,
    IDC_ECHO_KEEP_PAIR = 1129,
    IDC_ECHO_SKIP_COMBO_SEARCH = 1130,
};

// The ids of the navigator form's controls run from the first to the last; the
// form template's compile-time check holds them to it.
inline constexpr int kFirstControlId = 1000;
inline constexpr int kLastControlId = 1130;
inline constexpr int kControlIdCount = kLastControlId - kFirstControlId + 1;

// Notification codes a control reports with its id.
inline constexpr int BN_CLICKED = 0;
inline constexpr int STN_CLICKED = 0;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int EN_CHANGE = 768;

} // namespace zephalon
