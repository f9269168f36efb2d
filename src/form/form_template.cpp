/*
 * Describes the navigator form and the about box as constant tables, and derives what other code
 * asks about controls from the navigator table alone. At compile time one pass checks the
 * addressed ids against the control id range, and a second turns each control's kind into the bits
 * that TakesOperation tests. At run time the accessors hand out views of the tables, and the
 * lookups walk the navigator table in its order. That order carries meaning: CheckBoxCaption joins
 * a check box to the labels listed after it, so moving an entry can change a caption.
 */
#include "form/form_template.h"

#include "form/control_contract.h"
#include "form/control_ids.h"
#include "zephalon/version.h"

#include <algorithm>

namespace zephalon {

namespace {

// clang-format off
// Combo boxes are editable drop-downs whose height is that of the dropped list; lists are
// single-selection with a border and a vertical scroll bar unless kNoScrollBar says otherwise;
// edits are single-line and left-aligned unless styled otherwise. Every control is a tab stop
// except labels, group boxes, the icon, hidden controls and those marked kNoTabStop.
constexpr ControlDescriptor kNavigatorForm[] = {
    {IDC_LEVEL_LIST, ControlKind::Combo, "", {12, 26, 104, 296}, kStyleNone},  // every demon in level order
    {IDC_RACE, ControlKind::Combo, "", {13, 58, 39, 309}, kStyleNone},  // race selector: the 31 race names
    {IDC_RACE_MEMBERS, ControlKind::List, "", {13, 73, 72, 75}, kStyleNone},  // members of the chosen race
    {IDC_NEUTRAL_MARK, ControlKind::Edit, "", {9, 166, 9, 12}, kAlignCentre},  // centred
    {IDC_NEUTRAL, ControlKind::PushButton, "NEUTRAL", {20, 163, 39, 16}, kStyleNone},  // toggles the NEUTRAL restriction
    {IDC_REVERSE_MARK, ControlKind::Edit, "", {67, 166, 9, 12}, kStyleNone},  // marker of the reversed order
    {IDC_REVERSE, ControlKind::PushButton, "反転", {78, 164, 39, 16}, kStyleNone},  // toggles the reversed order
    {IDC_AUTO_LEVEL, ControlKind::CheckBox, "Check1", {19, 195, 9, 12}, kTabGroup},  // automatic level cap
    {IDC_AUTO_LEVEL_LABEL, ControlKind::Label, "自動レベル制限", {29, 196, 47, 8}, kNotify},  // reports clicks
    {IDC_LEVEL_CAP, ControlKind::CheckBox, "Check2", {19, 212, 8, 11}, kStyleNone},  // manual level cap
    {IDC_LEVEL_CAP_LABEL, ControlKind::Label, "LV", {29, 214, 9, 8}, kNotify},  // reports clicks
    {IDC_LEVEL_CAP_VALUE, ControlKind::Edit, "", {39, 212, 22, 12}, kAlignRight | kNoAutoScroll},  // right-aligned, no automatic scrolling
    {IDC_LEVEL_CAP_SPIN, ControlKind::UpDown, "Spin1", {81, 197, 10, 11}, kStyleNone},
    {IDC_LEVEL_CAP_LABEL2, ControlKind::Label, "以下に制限", {63, 214, 35, 8}, kNotify},  // reports clicks
    {IDC_UNUSED_EDIT, ControlKind::Edit, "", {98, 197, 14, 14}, kHidden | kMultiLine},  // hidden
    {IDC_MATERIAL_RACE, ControlKind::Combo, "", {133, 26, 39, 328}, kStyleNone},  // material-race filter: "指定なし" and 29 race names
    {IDC_RACE_PAIRS, ControlKind::List, "", {133, 55, 55, 260}, kStyleNone},  // race pairs that fuse into the target's race
    {IDC_MATERIAL_A, ControlKind::List, "", {194, 29, 70, 75}, kStyleNone},  // members of the pair's first race
    {IDC_MATERIAL_B, ControlKind::List, "", {270, 28, 70, 75}, kStyleNone},  // members of the pair's second race
    {IDC_RESULTS, ControlKind::List, "", {194, 110, 146, 205}, kStyleNone},  // material-pair results
    {IDC_STATIC, ControlKind::Icon, "128", {26, 300, 20, 21}, kStyleNone},  // the program icon
    {IDC_STATIC, ControlKind::Label, "Quorvane", {53, 298, 47, 8}, kStyleNone},
    {IDC_STATIC, ControlKind::Label, "ZEPHALON", {53, 307, 37, 8}, kStyleNone},
    {IDC_STATIC, ControlKind::Label, "Ver " ZEPHALON_VERSION_TEXT, {76, 317, 26, 9}, kStyleNone},
    {IDC_RACE_A_NAME, ControlKind::Edit, "", {195, 15, 25, 12}, kNoTabStop},  // not a tab stop
    {IDC_RACE_B_NAME, ControlKind::Edit, "", {271, 16, 25, 12}, kNoTabStop},  // not a tab stop
    {IDC_STATIC, ControlKind::GroupBox, "検索", {5, 4, 117, 154}, kStyleNone},  // frames the level list, the race selector and the member list
    {IDC_NEUTRAL_RACE_SEARCH, ControlKind::PushButton, "NEUTRAL種族検索", {241, 182, 64, 16}, kHidden},  // its click does nothing
    {IDC_STATIC, ControlKind::GroupBox, "結果", {127, 4, 220, 321}, kStyleNone},  // frames the result column
    {IDC_UNUSED_LIST, ControlKind::List, "", {62, 47, 8, 9}, kHidden | kNoScrollBar},  // never used
    {IDC_STATIC, ControlKind::Label, "レベル順検索", {10, 15, 45, 10}, kStyleNone},  // caption of 1024
    {IDC_STATIC, ControlKind::Label, "種族別検索", {10, 46, 48, 12}, kStyleNone},  // caption of 1005
    {IDC_STATIC, ControlKind::GroupBox, "レベル制限", {5, 184, 117, 47}, kStyleNone},  // frames the level-cap controls
    {IDC_STATIC, ControlKind::Label, "素材種族指定", {131, 15, 50, 9}, kStyleNone},  // caption of 1000
    {IDC_STATIC, ControlKind::Label, "合体可能種族", {131, 45, 42, 8}, kStyleNone},  // caption of 1001

    // Status panes: target, material A, material B, then their group boxes
    // Target pane
    {1031, ControlKind::Edit, "", {356, 15, 28, 12}, kStyleNone},  // race
    {1034, ControlKind::Edit, "", {356, 29, 62, 12}, kStyleNone},  // name
    {IDC_STATIC, ControlKind::Label, "LV", {395, 17, 9, 8}, kAlignRight},
    {1035, ControlKind::Edit, "", {407, 15, 11, 12}, kAlignRight},  // level
    {IDC_STATIC, ControlKind::Label, "NEXT", {373, 46, 18, 8}, kAlignRight},
    {1042, ControlKind::Edit, "", {395, 43, 22, 12}, kAlignRight},  // NEXT
    {IDC_STATIC, ControlKind::Label, "HP", {358, 61, 10, 8}, kAlignRight},
    {1030, ControlKind::Edit, "", {370, 59, 15, 12}, kAlignRight | kNoTabStop},  // HP
    {IDC_STATIC, ControlKind::Label, "MP", {358, 75, 10, 8}, kAlignRight},
    {1036, ControlKind::Edit, "", {370, 73, 15, 12}, kAlignRight},  // MP
    {IDC_STATIC, ControlKind::Label, "力", {360, 92, 8, 12}, kAlignRight},
    {1037, ControlKind::Edit, "", {370, 90, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "魔力", {353, 104, 15, 8}, kAlignRight},
    {1038, ControlKind::Edit, "", {370, 102, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "体力", {353, 116, 15, 8}, kAlignRight},
    {1039, ControlKind::Edit, "", {370, 114, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "速さ", {354, 128, 13, 8}, kAlignRight},
    {1040, ControlKind::Edit, "", {370, 126, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "運", {360, 140, 8, 12}, kAlignRight},
    {1041, ControlKind::Edit, "", {370, 138, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "物理", {389, 61, 15, 8}, kAlignRight},
    {1043, ControlKind::Edit, "", {406, 59, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "火炎", {389, 78, 15, 8}, kAlignRight},
    {1044, ControlKind::Edit, "", {406, 75, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "氷結", {389, 89, 15, 8}, kAlignRight},
    {1045, ControlKind::Edit, "", {406, 87, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "電撃", {389, 102, 15, 8}, kAlignRight},
    {1046, ControlKind::Edit, "", {406, 99, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "衝撃", {389, 114, 15, 8}, kAlignRight},
    {1047, ControlKind::Edit, "", {406, 111, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "破魔", {389, 127, 15, 8}, kAlignRight},
    {1048, ControlKind::Edit, "", {406, 125, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "呪殺", {389, 139, 15, 8}, kAlignRight},
    {1049, ControlKind::Edit, "", {406, 137, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "魔力", {389, 154, 15, 8}, kAlignRight},
    {1050, ControlKind::Edit, "", {406, 152, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "神経", {389, 166, 15, 8}, kAlignRight},
    {1051, ControlKind::Edit, "", {406, 164, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "精神", {389, 178, 15, 8}, kAlignRight},
    {1052, ControlKind::Edit, "", {406, 176, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "特技", {355, 182, 15, 8}, kStyleNone},
    {1053, ControlKind::Edit, "", {357, 191, 60, 12}, kStyleNone},  // skill 1
    {1054, ControlKind::Edit, "", {357, 205, 60, 12}, kStyleNone},  // skill 2
    {1055, ControlKind::Edit, "", {357, 219, 60, 12}, kStyleNone},  // skill 3
    {1056, ControlKind::Edit, "", {357, 238, 60, 12}, kStyleNone},  // skill 4
    {1057, ControlKind::Edit, "", {357, 252, 60, 12}, kStyleNone},  // skill 5
    {1058, ControlKind::Edit, "", {357, 266, 60, 12}, kStyleNone},  // skill 6
    {1059, ControlKind::Edit, "", {357, 278, 60, 12}, kStyleNone},  // skill 7
    {1060, ControlKind::Edit, "", {357, 292, 60, 12}, kStyleNone},  // skill 8
    {1061, ControlKind::Edit, "", {357, 306, 60, 12}, kStyleNone},  // skill 9
    // Material A pane
    {1033, ControlKind::Edit, "", {434, 15, 28, 12}, kStyleNone},  // race
    {1062, ControlKind::Edit, "", {434, 29, 56, 12}, kStyleNone},  // name
    {IDC_STATIC, ControlKind::Label, "LV", {467, 17, 9, 8}, kAlignRight},
    {1063, ControlKind::Edit, "", {479, 15, 11, 12}, kAlignRight},  // level
    {IDC_STATIC, ControlKind::Label, "NEXT", {445, 46, 18, 8}, kAlignRight},
    {1070, ControlKind::Edit, "", {467, 43, 22, 12}, kAlignRight},  // NEXT
    {IDC_STATIC, ControlKind::Label, "HP", {431, 61, 10, 8}, kAlignRight},
    {1032, ControlKind::Edit, "", {443, 59, 15, 12}, kAlignRight | kNoTabStop},  // HP
    {IDC_STATIC, ControlKind::Label, "MP", {431, 75, 10, 8}, kAlignRight},
    {1064, ControlKind::Edit, "", {443, 73, 15, 12}, kAlignRight},  // MP
    {IDC_STATIC, ControlKind::Label, "力", {433, 92, 8, 12}, kAlignRight},
    {1065, ControlKind::Edit, "", {443, 90, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "魔力", {427, 104, 15, 8}, kAlignRight},
    {1066, ControlKind::Edit, "", {443, 102, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "体力", {427, 116, 15, 8}, kAlignRight},
    {1067, ControlKind::Edit, "", {443, 114, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "速さ", {428, 128, 13, 8}, kAlignRight},
    {1068, ControlKind::Edit, "", {443, 126, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "運", {433, 140, 8, 12}, kAlignRight},
    {1069, ControlKind::Edit, "", {443, 138, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "物理", {461, 61, 15, 8}, kAlignRight},
    {1071, ControlKind::Edit, "", {478, 59, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "火炎", {461, 78, 15, 8}, kAlignRight},
    {1072, ControlKind::Edit, "", {478, 75, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "氷結", {461, 89, 15, 8}, kAlignRight},
    {1073, ControlKind::Edit, "", {478, 87, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "電撃", {461, 102, 15, 8}, kAlignRight},
    {1074, ControlKind::Edit, "", {478, 99, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "衝撃", {461, 114, 15, 8}, kAlignRight},
    {1075, ControlKind::Edit, "", {478, 111, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "破魔", {461, 127, 15, 8}, kAlignRight},
    {1076, ControlKind::Edit, "", {478, 125, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "呪殺", {461, 139, 15, 8}, kAlignRight},
    {1077, ControlKind::Edit, "", {478, 137, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "魔力", {461, 154, 15, 8}, kAlignRight},
    {1078, ControlKind::Edit, "", {478, 152, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "神経", {461, 166, 15, 8}, kAlignRight},
    {1079, ControlKind::Edit, "", {478, 164, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "精神", {461, 178, 15, 8}, kAlignRight},
    {1080, ControlKind::Edit, "", {478, 176, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "特技", {429, 181, 15, 8}, kStyleNone},
    {1081, ControlKind::Edit, "", {431, 191, 60, 12}, kStyleNone},  // skill 1
    {1082, ControlKind::Edit, "", {431, 205, 60, 12}, kStyleNone},  // skill 2
    {1083, ControlKind::Edit, "", {431, 219, 60, 12}, kStyleNone},  // skill 3
    {1084, ControlKind::Edit, "", {431, 238, 60, 12}, kStyleNone},  // skill 4
    {1085, ControlKind::Edit, "", {431, 252, 60, 12}, kStyleNone},  // skill 5
    {1086, ControlKind::Edit, "", {431, 266, 60, 12}, kStyleNone},  // skill 6
    {1087, ControlKind::Edit, "", {431, 278, 60, 12}, kStyleNone},  // skill 7
    {1088, ControlKind::Edit, "", {431, 292, 60, 12}, kStyleNone},  // skill 8
    {1089, ControlKind::Edit, "", {431, 306, 60, 12}, kStyleNone},  // skill 9
    // Material B pane
    {1091, ControlKind::Edit, "", {500, 15, 28, 12}, kStyleNone},  // race
    {1092, ControlKind::Edit, "", {500, 29, 56, 12}, kStyleNone},  // name
    {IDC_STATIC, ControlKind::Label, "LV", {533, 17, 9, 8}, kAlignRight},
    {1093, ControlKind::Edit, "", {545, 15, 11, 12}, kAlignRight},  // level
    {IDC_STATIC, ControlKind::Label, "NEXT", {511, 46, 18, 8}, kAlignRight},
    {1100, ControlKind::Edit, "", {533, 43, 22, 12}, kAlignRight},  // NEXT
    {IDC_STATIC, ControlKind::Label, "HP", {496, 61, 10, 8}, kAlignRight},
    {1090, ControlKind::Edit, "", {508, 59, 15, 12}, kAlignRight | kNoTabStop},  // HP
    {IDC_STATIC, ControlKind::Label, "MP", {496, 75, 10, 8}, kAlignRight},
    {1094, ControlKind::Edit, "", {508, 73, 15, 12}, kAlignRight},  // MP
    {IDC_STATIC, ControlKind::Label, "力", {498, 92, 8, 12}, kAlignRight},
    {1095, ControlKind::Edit, "", {508, 90, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "魔力", {492, 104, 15, 8}, kAlignRight},
    {1096, ControlKind::Edit, "", {508, 102, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "体力", {492, 116, 15, 8}, kAlignRight},
    {1097, ControlKind::Edit, "", {508, 114, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "速さ", {493, 128, 13, 8}, kAlignRight},
    {1098, ControlKind::Edit, "", {508, 126, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "運", {498, 140, 8, 12}, kAlignRight},
    {1099, ControlKind::Edit, "", {508, 138, 15, 12}, kAlignRight},  // parameter
    {IDC_STATIC, ControlKind::Label, "物理", {526, 61, 15, 8}, kAlignRight},
    {1101, ControlKind::Edit, "", {544, 59, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "火炎", {526, 78, 15, 8}, kAlignRight},
    {1102, ControlKind::Edit, "", {544, 75, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "氷結", {526, 89, 15, 8}, kAlignRight},
    {1103, ControlKind::Edit, "", {544, 87, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "電撃", {526, 102, 15, 8}, kAlignRight},
    {1104, ControlKind::Edit, "", {544, 99, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "衝撃", {526, 114, 15, 8}, kAlignRight},
    {1105, ControlKind::Edit, "", {544, 111, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "破魔", {526, 127, 15, 8}, kAlignRight},
    {1106, ControlKind::Edit, "", {544, 125, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "呪殺", {526, 139, 15, 8}, kAlignRight},
    {1107, ControlKind::Edit, "", {544, 137, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "魔力", {526, 154, 15, 8}, kAlignRight},
    {1108, ControlKind::Edit, "", {544, 152, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "神経", {526, 166, 15, 8}, kAlignRight},
    {1109, ControlKind::Edit, "", {544, 164, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "精神", {526, 178, 15, 8}, kAlignRight},
    {1110, ControlKind::Edit, "", {544, 176, 10, 12}, kAlignRight},  // affinity
    {IDC_STATIC, ControlKind::Label, "特技", {493, 180, 15, 8}, kStyleNone},
    {1111, ControlKind::Edit, "", {495, 190, 60, 12}, kStyleNone},  // skill 1
    {1112, ControlKind::Edit, "", {495, 204, 60, 12}, kStyleNone},  // skill 2
    {1113, ControlKind::Edit, "", {495, 218, 60, 12}, kStyleNone},  // skill 3
    {1114, ControlKind::Edit, "", {495, 237, 60, 12}, kStyleNone},  // skill 4
    {1115, ControlKind::Edit, "", {495, 251, 60, 12}, kStyleNone},  // skill 5
    {1116, ControlKind::Edit, "", {495, 265, 60, 12}, kStyleNone},  // skill 6
    {1117, ControlKind::Edit, "", {495, 277, 60, 12}, kStyleNone},  // skill 7
    {1118, ControlKind::Edit, "", {495, 291, 60, 12}, kStyleNone},  // skill 8
    {1119, ControlKind::Edit, "", {495, 305, 60, 12}, kStyleNone},  // skill 9
    {IDC_STATIC, ControlKind::GroupBox, "悪魔ステータス", {351, 4, 71, 322}, kStyleNone},
    {IDC_STATIC, ControlKind::GroupBox, "素材悪魔", {425, 4, 134, 322}, kStyleNone},

    // Hidden flag echoes and the race texts of the current pair
    {IDC_ECHO_NO_NORMAL_FUSION, ControlKind::Edit, "", {91, 57, 9, 12}, kHidden},
    {IDC_ECHO_REVERSE, ControlKind::Edit, "", {91, 71, 9, 12}, kHidden},
    {IDC_ECHO_NEUTRAL, ControlKind::Edit, "", {91, 85, 9, 12}, kHidden},
    {IDC_ECHO_MATERIAL_FILTER, ControlKind::Edit, "", {91, 98, 9, 12}, kHidden},
    {IDC_ECHO_UNUSED, ControlKind::Edit, "", {91, 110, 9, 12}, kHidden},
    {IDC_ECHO_COMBO_SELECTED, ControlKind::Edit, "", {106, 57, 9, 12}, kHidden},
    {IDC_ECHO_TARGET_FUSABLE, ControlKind::Edit, "", {106, 71, 9, 12}, kHidden},
    {IDC_ECHO_PAIR_SELECTED, ControlKind::Edit, "", {106, 84, 9, 12}, kHidden},
    {IDC_ECHO_KEEP_PAIR, ControlKind::Edit, "", {107, 97, 9, 12}, kHidden},
    {IDC_ECHO_SKIP_COMBO_SEARCH, ControlKind::Edit, "", {107, 110, 9, 12}, kHidden},
    {IDC_RACE_A_TEXT, ControlKind::Edit, "", {220, 15, 25, 12}, kHidden | kNoTabStop},
    {IDC_RACE_B_TEXT, ControlKind::Edit, "", {297, 15, 25, 12}, kHidden | kNoTabStop},
    {IDC_SPECIAL_INFO, ControlKind::List, "", {12, 238, 108, 55}, kNoScrollBar},  // special-fusion recipe or "特殊合体情報　なし"
};
// clang-format on

// clang-format off
constexpr ControlDescriptor kAboutBox[] = {
    {IDC_STATIC, ControlKind::Icon, "128", {13, 18, 20, 20}, kStyleNone},
    {IDC_STATIC, ControlKind::Label, "Quorvane ZEPHALON", {38, 13, 84, 8}, kStyleNone},
    {IDC_STATIC, ControlKind::Label, "Version " ZEPHALON_VERSION_TEXT, {38, 23, 37, 8}, kStyleNone},
    {1, ControlKind::PushButton, "OK", {150, 7, 50, 14}, kDefaultButton | kTabGroup},
};
// clang-format on

// The addressed controls' ids span exactly the range of control ids.
constexpr bool IdsSpanTheControlIdRange()
{
    // Both bounds start at the opposite end of the range, so the first addressed control replaces
    // them whatever its id. The first entry, 1024, sets both to 1024; later IDC_MATERIAL_RACE
    // brings first down to 1000 and IDC_ECHO_SKIP_COMBO_SEARCH brings last up to 1130. A table
    // with no addressed control would leave 1130 and 1000, and the final comparison would fail.
    int first = kLastControlId;
    int last = kFirstControlId;
    for (const ControlDescriptor& c : kNavigatorForm) {
        // The shared id -1 lies below the range, so without this skip the next test would reject
        // the table at the program icon.
        if (c.id == IDC_STATIC)
            continue;
        // An id outside 1000..1130 has no slot in the arrays indexed by id - kFirstControlId, such
        // as g_OperationsById and the lent pointers of ControlOps, so one such control fails the
        // whole table.
        if (c.id < kFirstControlId || c.id > kLastControlId)
            return false;
        first = std::min(first, c.id);
        last = std::max(last, c.id);
    }
    // Compares the two ends alone, so ids in between may be missing: 1020, 1026, 1027 and 1125
    // belong to no control. The equality catches a range left too wide after the control at either
    // end is removed or renumbered.
    return first == kFirstControlId && last == kLastControlId;
}
// A control added beyond either end stops the build here until kFirstControlId or kLastControlId
// is moved. That also resizes the arrays of kControlIdCount entries, now 1130 - 1000 + 1 = 131.
static_assert(IdsSpanTheControlIdRange());

} // namespace

// The lambda runs during compilation, so the table is complete before any global's run-time
// initializer can ask for it. constexpr alone would give the array internal linkage; the extern
// declaration in control_contract.h, seen first through the include above, is what lets
// TakesOperation link to it from other files.
constexpr std::array<std::uint8_t, kControlIdCount> g_OperationsById = [] {
    // Each enumerator of ControlOperation has to be listed here: one left out would never get its
    // bit, and TakesOperation would answer false for it on every control. The values 0 to 5 give
    // the bits 1, 2, 4, 8, 16 and 32, together 63, so two more operations fit in a uint8_t entry;
    // the bit of a ninth, 256, would be lost in the cast below.
    constexpr ControlOperation kOperations[] = {ControlOperation::Lines, ControlOperation::Check,
        ControlOperation::UpDown, ControlOperation::SetText, ControlOperation::GetText, ControlOperation::Enable};
    // Slots that no control claims keep this zero, so an id such as 1020 takes no operation at
    // all, not even Enable, which Takes grants to every kind.
    std::array<std::uint8_t, kControlIdCount> taken {};
    for (const ControlDescriptor& c : kNavigatorForm) {
        // The shared id -1 would give the index -1001, far outside the array once cast. Labels
        // with an id of their own, 1025, 1028 and 1029, are not skipped: they get 32, Enable
        // alone.
        if (c.id == IDC_STATIC)
            continue;
        // Gathers one control's bits by asking Takes about each operation in turn. The list
        // IDC_RACE_MEMBERS gets 1 + 32 = 33, a combo 1 + 16 + 32 = 49, an edit or push button 8 +
        // 16 + 32 = 56, a check box 2 + 8 + 16 + 32 = 58 and the up-down 4 + 32 = 36.
        unsigned bits = 0;
        for (const ControlOperation operation : kOperations)
            bits |= Takes(c.kind, operation) ? OperationBit(operation) : 0;
        // A bad index makes at() throw, which no constant expression may do, so in this
        // compile-time run it is a build error and not an exception. The assignment replaces and
        // does not merge: were two entries to share an id, the later one's kind would decide the
        // operations.
        taken.at(static_cast<std::size_t>(c.id - kFirstControlId)) = static_cast<std::uint8_t>(bits);
    }
    return taken;
}();

// Returns a view of a string literal, which stays valid for the whole run, so a caller may keep it
// without copying.
std::string_view KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Combo:
        return "combo";
    case ControlKind::List:
        return "list";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::PushButton:
        return "button";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Label:
        return "label";
    case ControlKind::UpDown:
        return "updown";
    case ControlKind::GroupBox:
        return "groupbox";
    case ControlKind::Icon:
        return "icon";
    }
    // Reached for a value that no case names. With no default label above, a compiler that warns
    // about unhandled enumerators can still point out a kind added without a word of its own.
    return "control";
}

// The span refers to the constant array itself, so nothing is copied and the view stays valid for
// the whole run. It shows the entries in table order and includes those with the shared id -1, so
// an id met in it need not be unique.
std::span<const ControlDescriptor> NavigatorTemplate()
{
    return kNavigatorForm;
}

// The about box stays apart from the id checks above, which walk the navigator table alone. Its OK
// button has id 1, outside the range: FindControl(1) gives null, and TakesOperation is false for
// it, as 1 - 1000 cast to unsigned lies far past the 131 entries.
std::span<const ControlDescriptor> AboutTemplate()
{
    return kAboutBox;
}

// Walks the navigator table from the start and returns the first entry with the id. The pointer
// leads into the constant table, so it stays valid and is not the caller's to free. It is null for
// an id no control has, such as 1020, so test it before use.
const ControlDescriptor* FindControl(int id)
{
    // Dozens of entries share this id; a search would return the first of them, the program icon,
    // whichever one the caller meant.
    if (id == IDC_STATIC)
        return nullptr;
    const auto form = NavigatorTemplate();
    const auto it = std::find_if(form.begin(), form.end(), [id](const ControlDescriptor& c) { return c.id == id; });
    // The end has to be ruled out first, since dereferencing it is undefined; &*it then turns the
    // span's iterator into a plain pointer.
    return it == form.end() ? nullptr : &*it;
}

// Builds the text from the clickable labels listed after the check box, not from its own caption,
// which in the template is just "Check1" or "Check2". IDC_AUTO_LEVEL gives "自動レベル制限" and
// IDC_LEVEL_CAP gives "LV 以下に制限". An id that is no check box's gives an empty string.
std::string CheckBoxCaption(int checkBoxId)
{
    const auto form = NavigatorTemplate();
    std::string caption;
    // True from the wanted check box up to the next one; labels count only in that stretch. When
    // IDC_LEVEL_CAP is asked for, label 1025 is passed over because it comes before 1018 in the
    // table.
    bool following = false;
    for (const ControlDescriptor& c : form) {
        if (c.kind == ControlKind::CheckBox) {
            // The next check box ends the wanted one's labels: for IDC_AUTO_LEVEL the walk stops
            // at IDC_LEVEL_CAP, before "LV" could be added. IDC_LEVEL_CAP is the last check box,
            // so its walk runs to the end of the table, and the kNotify test below is what keeps
            // the later captions and pane labels out.
            if (following)
                break;
            following = c.id == checkBoxId;
        } else if (following && c.kind == ControlKind::Label && (c.style & kNotify)) {
            // Puts the space between pieces, not before the first. For IDC_LEVEL_CAP, label 1028
            // gives "LV", the edit 1019 and the up-down 1023 add nothing as they are no labels,
            // and label 1029 adds a space and "以下に制限".
            if (!caption.empty())
                caption += ' ';
            caption += c.caption;
        }
    }
    return caption;
}

} // namespace zephalon
