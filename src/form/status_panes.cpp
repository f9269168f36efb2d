#include "form/status_panes.h"

#include "form/control_ids.h"

#include <iterator>
#include <utility>

namespace zephalon {

namespace {

// clang-format off
// Field, the caption beside its edits, target pane, material pane A, material pane B.
constexpr PaneField kPaneFields[] = {
    {DF_LEVEL, "LV", 1035, 1063, 1093},
    {DF_RACE, "", 1031, 1033, 1091},
    {DF_NAME, "", 1034, 1062, 1092},
    {DF_NEXT, "NEXT", 1042, 1070, 1100},
    {DF_HP, "HP", 1030, 1032, 1090},
    {DF_MP, "MP", 1036, 1064, 1094},
    {DF_ST, "力", 1037, 1065, 1095},
    {DF_MA, "魔力", 1038, 1066, 1096},
    {DF_VI, "体力", 1039, 1067, 1097},
    {DF_AG, "速さ", 1040, 1068, 1098},
    {DF_LU, "運", 1041, 1069, 1099},
    {DF_PHYSICAL, "物理", 1043, 1071, 1101},
    {DF_FIRE, "火炎", 1044, 1072, 1102},
    {DF_ICE, "氷結", 1045, 1073, 1103},
    {DF_ELEC, "電撃", 1046, 1074, 1104},
    {DF_FORCE, "衝撃", 1047, 1075, 1105},
    {DF_EXPEL, "破魔", 1048, 1076, 1106},
    {DF_DEATH, "呪殺", 1049, 1077, 1107},
    {DF_MAGIC, "魔力", 1050, 1078, 1108},
    {DF_NERVE, "神経", 1051, 1079, 1109},
    {DF_MIND, "精神", 1052, 1080, 1110},
    {DF_SKILL1, "特技", 1053, 1081, 1111},
    {DF_SKILL2, "特技", 1054, 1082, 1112},
    {DF_SKILL3, "特技", 1055, 1083, 1113},
    {DF_SKILL4, "特技", 1056, 1084, 1114},
    {DF_SKILL5, "特技", 1057, 1085, 1115},
    {DF_SKILL6, "特技", 1058, 1086, 1116},
    {DF_SKILL7, "特技", 1059, 1087, 1117},
    {DF_SKILL8, "特技", 1060, 1088, 1118},
    {DF_SKILL9, "特技", 1061, 1089, 1119},
};
// clang-format on

} // namespace

std::span<const PaneField> PaneFields()
{
    return kPaneFields;
}

int PaneControl(const PaneField& row, Pane pane)
{
    switch (pane) {
    case Pane::Target:
        return row.target;
    case Pane::MaterialA:
        return row.materialA;
    case Pane::MaterialB:
        return row.materialB;
    }
    return row.target;
}

namespace {

// The writes of a pane are spelled out, one for each field, with the edits' ids
// known when compiled, so that each write's checks on the id fold away: a pick
// writes the target pane's 30 and blanks the material panes' 60.
constexpr auto kFieldIndices = std::make_index_sequence<std::size(kPaneFields)>();

template <int PaneField::*Column, std::size_t... K>
void ShowFields(ControlOps& form, const DemonRecord& record, std::index_sequence<K...>)
{
    (form.SetText(kPaneFields[K].*Column, record[kPaneFields[K].field]), ...);
}

template <std::size_t... K>
void BlankMaterialFields(ControlOps& form, std::index_sequence<K...>)
{
    ((form.SetText(kPaneFields[K].materialA, ""), form.SetText(kPaneFields[K].materialB, "")), ...);
}

} // namespace

void ShowRecord(ControlOps& form, Pane pane, int raceIndex, int slot)
{
    const DemonRecord& record = g_Compendium[raceIndex][slot];
    switch (pane) {
    case Pane::Target:
        ShowFields<&PaneField::target>(form, record, kFieldIndices);
        return;
    case Pane::MaterialA:
        ShowFields<&PaneField::materialA>(form, record, kFieldIndices);
        return;
    case Pane::MaterialB:
        ShowFields<&PaneField::materialB>(form, record, kFieldIndices);
        return;
    }
}

void ClearMaterialPanes(ControlOps& form)
{
    BlankMaterialFields(form, kFieldIndices);
}

namespace {

// Spelled out with the ids known when compiled, as the panes' writes are.
template <int... Ids>
void EnableAll(ControlOps& form)
{
    (form.Enable(Ids, true), ...);
}

} // namespace

void EnableFusionControls(ControlOps& form)
{
    EnableAll<IDC_NEUTRAL, IDC_RACE_A_NAME, IDC_RACE_B_NAME, IDC_RACE_PAIRS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RESULTS>(form);
}

void EnterNormalMode(ControlOps& form)
{
    form.Enable(IDC_SPECIAL_INFO, false);
    EnableFusionControls(form);
}

void ShowNoNormalFusion(ControlOps& form)
{
    form.SetText(IDC_RACE_A_NAME, "- - -");
    form.SetText(IDC_RACE_B_NAME, "- - -");
    form.Enable(IDC_RACE_A_NAME, false);
    form.Enable(IDC_RACE_B_NAME, false);
    form.AddString(IDC_RACE_PAIRS, "通常合体不能");
    form.AddString(IDC_MATERIAL_A, "EMPTY");
    form.AddString(IDC_MATERIAL_B, "EMPTY");
    form.AddString(IDC_RESULTS, "通常合体不能");
    for (int id : {IDC_RACE_PAIRS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RESULTS})
        form.Enable(id, false);
}

} // namespace zephalon
