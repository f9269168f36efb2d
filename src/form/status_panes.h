// The three status panes (target, material A, material B) and the switch of the
// result side between normal-fusion mode and the no-normal-fusion state.
#pragma once

#include "data/compendium.h"
#include "form/control_ops.h"

#include <span>
#include <string_view>

namespace zephalon {

enum class Pane {
    Target,
    MaterialA,
    MaterialB
};

// One shown record field, the caption the panes show beside it (empty for none;
// the skills stand under one "特技") and the edit of each pane that shows it.
struct PaneField {
    DemonField field;
    std::string_view caption;
    int target, materialA, materialB;
};

// The 30 shown fields; the summary and the note are shown nowhere.
std::span<const PaneField> PaneFields();

int PaneControl(const PaneField& row, Pane pane);

// Copies the record's cells into the pane's edits exactly as stored.
void ShowRecord(ControlOps& form, Pane pane, int raceIndex, int slot);

// Blanks the 60 edits of both material panes; the target pane keeps its record.
void ClearMaterialPanes(ControlOps& form);

// Enables the NEUTRAL button and the six result-column controls.
void EnableFusionControls(ControlOps& form);

// Disables the special-information list, then enables the fusion controls.
void EnterNormalMode(ControlOps& form);

// Appends the marker lines "通常合体不能" / "EMPTY" and disables the result column.
void ShowNoNormalFusion(ControlOps& form);

} // namespace zephalon
