// What each user action must show, worked out from the action and the tables
// alone: a model of the navigator kept by this checker, not read from the
// program's state. After every action it gives the three status panes (the
// linked demon of a kind "x" target in pane A included), the selections and
// races of the member lists, both switches' captions and markers and the
// level-list entry, and compares them with the form.
#pragma once

#include "data/demon.h"
#include "form_probe.h"
#include "invariants.h"
#include "table_oracle.h"
#include "user_actions.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zephalon {

class EffectOracle {
public:
    // As the navigator stands after start-up.
    EffectOracle();

    // Before the action: what the user clicks on, read from the form as shown.
    void Prepare(const UserAction& action, const FormProbe& before);
    // The model after the action; `performed`: the form took it at all.
    void Apply(const UserAction& action, bool performed);

    // The same, told instead by each notification the user's action raised (not
    // those of the program's own writes), with the form as it stands when the
    // notification comes, before any handler has run: for front ends where an
    // action is a series of clicks and keys.
    void Notified(int id, int code, const FormProbe& form);
    // A new document (Ctrl+N), which runs no handler by a notification; the
    // notifications raised while it runs are the program's own.
    void NewDocument();

    // What the form shows against the model.
    void Check(const FormProbe& form, Violations& found) const;

private:
    // A status pane: the record last written to it, and the user's own text in
    // any of its edits typed since.
    struct PaneView {
        std::optional<Demon> demon;
        std::map<int, std::string> typed;
    };
    // A material list: empty, the no-normal-fusion marker, or a race's members.
    struct MemberList {
        enum class Shows {
            Nothing,
            Marker,
            Members
        } shows = Shows::Nothing;
        int race = 0;
        int selected = -1;
    };

    // What the notification a user's action raises on control id means, with
    // the entry the control has selected and its check.
    void Answer(int id, int code, int entry, bool checked);

    // The steps of the controller, as the user can tell them apart.
    void ChangeRace(int race);
    void ChooseTarget(int slot);
    void ChooseLevelEntry(int entry);
    void ChoosePair();
    void ShowPair(bool keepPair);
    void SearchPairs();
    void SearchAllPairs();
    void ChooseResult();
    void Neutral();
    void Reverse();
    void AutoCap();
    void ManualCap();
    void CapTextChanged(const std::string& text);
    void RefreshSearch();
    void ChangeMaterialRace(int entry);
    void Typed(int id, const std::string& text);
    void ReadClickedLine(const std::vector<std::string>& lines, int line);
    static void ShowIn(PaneView& pane, std::optional<Demon> demon);
    TableQuery Query() const;

    void CheckPane(const FormProbe& form, int pane, const PaneView& view, Violations& found) const;
    void CheckMemberList(const FormProbe& form, int id, const MemberList& list, Violations& found) const;

    // The search state as the user set it up.
    int m_race = 0;
    int m_slot = -1; // the target demon, -1 for none
    int m_materialRace = 0;
    int m_levelEntry = 0; // the level-list entry last chosen, which typing there returns to
    int m_levelCap = 50;
    std::string m_capText = "50";
    bool m_autoCap = false;
    bool m_manualCap = false;
    bool m_neutral = false;
    bool m_reverse = false;
    // A normally fusable target was chosen since the last race change.
    bool m_fusable = false;
    bool m_pairChosen = false;
    bool m_comboChosen = false;
    TablePair m_current {0, 0}; // the pair the material lists belong to
    std::vector<TablePair> m_pairs; // the race-pair list
    int m_pairEntry = -1; // its selected entry
    bool m_special = false; // the special-information list shows a recipe

    // What the form shows.
    PaneView m_panes[3]; // target, material A, material B
    MemberList m_listA;
    MemberList m_listB;
    int m_memberEntry = -1; // selection of the member list
    int m_levelSelection = -1; // selection of the level list
    std::string m_neutralMark;
    std::string m_reverseMark;

    // The result line about to be clicked: empty, or the combo its entry names.
    bool m_clickedEmpty = false;
    std::optional<std::pair<Demon, Demon>> m_clicked;
    std::optional<std::string> m_lost; // why the model can no longer tell
};

} // namespace zephalon
