#include "form/status_panes.h"

#include "form/control_ids.h"

namespace zephalon {

namespace {

// clang-format off
// Field, target pane, material pane A, material pane B.
const PaneField kPaneFields[] = {
    {DF_LEVEL, 1035, 1063, 1093},  // "LV"
    {DF_RACE, 1031, 1033, 1091},  // (none)
    {DF_NAME, 1034, 1062, 1092},  // (none)
    {DF_NEXT, 1042, 1070, 1100},  // "NEXT"
    {DF_HP, 1030, 1032, 1090},  // "HP"
    {DF_MP, 1036, 1064, 1094},  // "MP"
    {DF_ST, 1037, 1065, 1095},  // "力"
    {DF_MA, 1038, 1066, 1096},  // "魔力"
    {DF_VI, 1039, 1067, 1097},  // "体力"
    {DF_AG, 1040, 1068, 1098},  // "速さ"
    {DF_LU, 1041, 1069, 1099},  // "運"
    {DF_PHYSICAL, 1043, 1071, 1101},  // "物理"
    {DF_FIRE, 1044, 1072, 1102},  // "火炎"
    {DF_ICE, 1045, 1073, 1103},  // "氷結"
    {DF_ELEC, 1046, 1074, 1104},  // "電撃"
    {DF_FORCE, 1047, 1075, 1105},  // "衝撃"
    {DF_EXPEL, 1048, 1076, 1106},  // "破魔"
    {DF_DEATH, 1049, 1077, 1107},  // "呪殺"
    {DF_MAGIC, 1050, 1078, 1108},  // "魔力"
    {DF_NERVE, 1051, 1079, 1109},  // "神経"
    {DF_MIND, 1052, 1080, 1110},  // "精神"
    {DF_SKILL1, 1053, 1081, 1111},  // "特技"
    {DF_SKILL2, 1054, 1082, 1112},
    {DF_SKILL3, 1055, 1083, 1113},
    {DF_SKILL4, 1056, 1084, 1114},
    {DF_SKILL5, 1057, 1085, 1115},
    {DF_SKILL6, 1058, 1086, 1116},
    {DF_SKILL7, 1059, 1087, 1117},
    {DF_SKILL8, 1060, 1088, 1118},
    {DF_SKILL9, 1061, 1089, 1119},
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

void ShowRecord(ControlOps& form, Pane pane, int raceIndex, int slot)
{
    for (const PaneField& row : kPaneFields)
        form.SetText(PaneControl(row, pane), Cell(raceIndex, slot, row.field));
}

void ClearMaterialPanes(ControlOps& form)
{
    for (const PaneField& row : kPaneFields) {
        form.SetText(row.materialA, "");
        form.SetText(row.materialB, "");
    }
}

void EnableFusionControls(ControlOps& form)
{
    for (int id : {IDC_NEUTRAL, IDC_RACE_A_NAME, IDC_RACE_B_NAME, IDC_RACE_PAIRS, IDC_MATERIAL_A,
             IDC_MATERIAL_B, IDC_RESULTS})
        form.Enable(id, true);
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
