/*
 * Turns a stream of choices into actions on the form's controls and carries them out on the
 * in-memory form. NextAction draws from a weighted menu, built once from the navigator's event
 * map, and then draws the detail that the chosen kind needs, looking at what the form shows at
 * that moment. The number and order of the draws give a stream its meaning, so adding or moving
 * one changes the actions that an existing seed or byte sequence yields. Perform reports whether
 * the form accepted the action, and Describe renders it as text.
 */
#include "user_actions.h"

#include "data/compendium.h"
#include "form/control_ids.h"
#include "search/event_map.h"
#include "form/form_template.h"
#include "data/races.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace zephalon {

namespace {

// How often an action on a control comes up, relative to a plain click: picks
// that lead deeper (a target, a pair, a combo, a member) come up more often, so
// that sessions spend time in the views that need several steps to reach.
int Weight(int id)
{
    // The result is the number of copies BuildMenu puts in the menu, so 0 would take the control
    // out of the draw. A control with several routed notifications gets its weight once for each
    // of them.
    switch (id) {
    case IDC_RESULTS:
        return 4;
    case IDC_RACE_MEMBERS:
    case IDC_RACE_PAIRS:
        return 3;
    case IDC_MATERIAL_A:
    case IDC_MATERIAL_B:
    case IDC_LEVEL_CAP_VALUE:
    case IDC_LEVEL_CAP_SPIN:
        return 2;
    default:
        return 1;
    }
}

// Every routed notification, plus the arrows of the up-down control, whose steps
// reach the controller as changes of edit 1019; each as often as its weight.
std::vector<UserAction> BuildMenu()
{
    std::vector<UserAction> kinds;
    for (const EventMapEntry& entry : NavigatorEventMap()) {
        UserAction a;
        a.id = entry.id;
        // The result is dereferenced at once, so each id in the event map must have a control
        // descriptor.
        switch (FindControl(entry.id)->kind) {
        case ControlKind::List:
            a.kind = UserAction::Kind::Pick;
            break;
        case ControlKind::Combo:
            // An edit change comes from typing into the box and the other codes from choosing an
            // entry, so one combo box can put both kinds of action in the menu.
            a.kind = entry.code == CBN_EDITCHANGE ? UserAction::Kind::Type : UserAction::Kind::Pick;
            break;
        case ControlKind::Edit:
            a.kind = UserAction::Kind::Type;
            break;
        default:
            a.kind = UserAction::Kind::Click;
            break;
        }
        kinds.push_back(a);
    }
    UserAction spin;
    spin.kind = UserAction::Kind::Spin;
    spin.id = IDC_LEVEL_CAP_SPIN;
    kinds.push_back(spin);

    std::vector<UserAction> menu;
    for (const UserAction& a : kinds)
        menu.insert(menu.end(), static_cast<std::size_t>(Weight(a.id)), a);
    return menu;
}

const std::vector<UserAction>& Menu()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<UserAction> menu = BuildMenu();
    return menu;
}

// A new document comes up this many times less often than the menu as a whole.
constexpr unsigned kNewDocumentOdds = 4;

// Half of the draws go to the edges and half are spread evenly over the entries. With 5 entries,
// draws 0 to 3 give 0, 4, 5 and -1, and draws 4 to 7 give one of 0 to 4. In an empty list the
// "last" entry is also -1, and the even draw gives 0, which is already past the end.
int PickIndex(Choices& choices, int count)
{
    switch (choices.Below(8)) {
    case 0:
        return 0;
    case 1:
        return count - 1;
    case 2:
        return count; // just past the end
    case 3:
        return -1;
    default:
        // Below needs a positive bound, hence at least 1 for an empty list.
        return static_cast<int>(choices.Below(static_cast<unsigned>(std::max(count, 1))));
    }
}

std::string TypedText(Choices& choices, const FormProbe& form, int id)
{
    switch (choices.Below(8)) {
    case 0:
        return {};
    case 1: {
        // Up to two spaces, then a minus, a plus or, half of the time, no sign, then 0 to 129.
        // Draws of 2, 0 and 57 give two spaces and "-57".
        std::string text(choices.Below(3), ' ');
        const unsigned sign = choices.Below(4);
        if (sign < 2)
            text += sign == 0 ? '-' : '+';
        return text + std::to_string(choices.Below(130));
    }
    case 2: {
        // From 1 to 40 digits, so the number can be too long for a 64-bit integer and can start
        // with zeros. Each '9' is only a placeholder that the loop overwrites.
        std::string digits(1 + choices.Below(40), '9');
        for (char& d : digits)
            d = static_cast<char>('0' + choices.Below(10));
        return digits;
    }
    case 3: {
        // An entry the user could have meant, of this combo box or the level list.
        const int source = FindControl(id)->kind == ControlKind::Combo ? id : IDC_LEVEL_LIST;
        const std::vector<std::string>& lines = form.At(source).lines;
        // Checked before the draw, because Below must not be given 0.
        if (lines.empty())
            return {};
        return lines[choices.Below(static_cast<unsigned>(lines.size()))];
    }
    case 4: {
        // A name from the tables, possibly cut inside a character.
        const unsigned race = choices.Below(kRaceCount);
        const std::string_view name = choices.Below(2) == 0
            ? g_RaceNames[race]
            : g_Compendium[race][choices.Below(static_cast<unsigned>(std::max(g_RaceCount[race], 1)))][DF_NAME];
        // The added 1 lets the length run from 0 to the full size, so both an empty text and the
        // whole name can come up.
        return std::string(name.substr(0, choices.Below(static_cast<unsigned>(name.size()) + 1)));
    }
    default:
        return choices.Bytes(24);
    }
}

} // namespace

std::string Describe(const UserAction& action)
{
    // Only Type leaves the switch, since its text needs escaping; the other kinds return from
    // inside it.
    switch (action.kind) {
    case UserAction::Kind::Pick:
        return "pick " + std::to_string(action.id) + " " + std::to_string(action.index);
    case UserAction::Kind::Click:
        return "click " + std::to_string(action.id);
    case UserAction::Kind::Spin:
        return std::string("spin ") + (action.up ? "up" : "down");
    case UserAction::Kind::NewDocument:
        return "new document";
    case UserAction::Kind::Type:
        break;
    }
    std::string text = "type " + std::to_string(action.id) + " \"";
    for (const char ch : action.text) {
        // Where char is signed, a byte such as 0xe3 would be negative and print as more than two
        // hex digits. The buffer holds just the backslash, the x, two digits and the terminator.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7f || ch == '"' || ch == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += ch;
        }
    }
    return text + "\"";
}

std::uint64_t SeededChoices::Next()
{
    // splitmix64: fixed arithmetic, so a seed replays anywhere.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

unsigned SeededChoices::Below(unsigned n)
{
    return static_cast<unsigned>(Next() % n);
}

std::string SeededChoices::Bytes(std::size_t maxLength)
{
    // The added 1 makes maxLength itself a possible length.
    std::string bytes(Below(static_cast<unsigned>(maxLength) + 1), '\0');
    for (char& b : bytes)
        b = static_cast<char>(Next() & 0xff);
    return bytes;
}

std::uint8_t ByteChoices::Take()
{
    // The position stops at the end of the bytes, so once Exhausted is true it stays true.
    return m_next < m_bytes.size() ? m_bytes[m_next++] : 0;
}

unsigned ByteChoices::Below(unsigned n)
{
    unsigned value = Take();
    // One byte reaches 256 values, so a larger bound takes a second one, high byte first: bytes 1
    // and 2 with n = 300 give 258.
    if (n > 256)
        value = value << 8 | Take();
    return value % n;
}

std::string ByteChoices::Bytes(std::size_t maxLength)
{
    // The first byte is the length, cut to maxLength. The loop also stops when the stream ends, so
    // the text is then shorter instead of being filled up with zeros.
    const std::size_t length = std::min<std::size_t>(Take(), maxLength);
    std::string bytes;
    while (bytes.size() < length && !Exhausted())
        bytes += static_cast<char>(Take());
    return bytes;
}

UserAction NextAction(Choices& choices, const FormProbe& form)
{
    const auto& menu = Menu();
    // For a menu of M entries the range has 4M + 1 values: the top one means a new document, and
    // the rest fold onto the menu by the remainder. With M = 10, a draw of 40 is a new document,
    // while 3, 13, 23 and 33 are all entry 3.
    const unsigned pick = choices.Below(static_cast<unsigned>(menu.size()) * kNewDocumentOdds + 1);
    if (pick == menu.size() * kNewDocumentOdds) {
        UserAction a;
        a.kind = UserAction::Kind::NewDocument;
        return a;
    }
    UserAction a = menu[pick % menu.size()];
    switch (a.kind) {
    case UserAction::Kind::Pick:
        a.index = PickIndex(choices, static_cast<int>(form.At(a.id).lines.size()));
        break;
    case UserAction::Kind::Type:
        a.text = TypedText(choices, form, a.id);
        break;
    case UserAction::Kind::Spin:
        a.up = choices.Below(2) == 1;
        break;
    default:
        break;
    }
    return a;
}

bool Perform(HeadlessNavigator& nav, const UserAction& action)
{
    HeadlessForm& form = nav.Form();
    // A new document sets no status of its own, so it counts as done.
    ActionStatus status = ActionStatus::Done;
    switch (action.kind) {
    case UserAction::Kind::Pick:
        status = form.Pick(action.id, action.index);
        break;
    case UserAction::Kind::Click:
        status = form.Click(action.id);
        break;
    case UserAction::Kind::Type:
        status = form.Type(action.id, action.text);
        break;
    case UserAction::Kind::Spin:
        status = form.Spin(action.id, action.up);
        break;
    case UserAction::Kind::NewDocument:
        nav.NewDocument();
        break;
    }
    return status == ActionStatus::Done;
}

} // namespace zephalon
