// The navigator form as one table of control descriptors, in template order
// (which is also the tab order). Places are dialog units of the form's font.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zephalon {

enum class ControlKind {
    Combo,
    List,
    Edit,
    PushButton,
    CheckBox,
    Label,
    UpDown,
    GroupBox,
    Icon
};

// The kind's short name in the front ends' dumps of the form: "combo", "list", "button" ...
[[nodiscard]] std::string_view KindName(ControlKind kind);

enum ControlStyle : unsigned {
    kStyleNone = 0,
    kHidden = 1u << 0, // never shown
    kAlignCentre = 1u << 1,
    kAlignRight = 1u << 2,
    kNoTabStop = 1u << 3, // an edit, list or combo the tab key skips
    kNotify = 1u << 4, // a label that reports clicks
    kMultiLine = 1u << 5,
    kNoScrollBar = 1u << 6, // a list without vertical scroll bar
    kNoAutoScroll = 1u << 7, // an edit that does not scroll horizontally
    kTabGroup = 1u << 8, // starts a tab group
    kDefaultButton = 1u << 9,
};

struct DialogRect {
    int x, y, cx, cy;
};

struct ControlDescriptor {
    int id; // IDC_STATIC for labels, group boxes and icons
    ControlKind kind;
    std::string_view caption;
    DialogRect place;
    unsigned style;
};

inline constexpr int kFormWidthDlu = 564;
inline constexpr int kFormHeightDlu = 332;

// The navigator form (template 101).
std::span<const ControlDescriptor> NavigatorTemplate();

// The about box (template 100): 207 x 58 dialog units.
inline constexpr int kAboutWidthDlu = 207;
inline constexpr int kAboutHeightDlu = 58;
std::span<const ControlDescriptor> AboutTemplate();

// The descriptor of a control id of the navigator form, or nullptr.
[[nodiscard]] const ControlDescriptor* FindControl(int id);

// What the user reads as a check box's caption: the captions that report clicks for
// it, which follow it in the template up to the next check box, joined by a space.
// The template's own caption of a check box lies outside its box and is never seen.
[[nodiscard]] std::string CheckBoxCaption(int checkBoxId);

} // namespace zephalon
