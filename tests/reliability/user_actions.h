// Random user actions over every control the navigator's event map routes:
// picks in lists and combo boxes (the ends and positions past them included),
// clicks, arbitrary typing and the level-cap arrows, plus a new document.
#pragma once

#include "form_probe.h"
#include "headless/headless_navigator.h"

#include <cstdint>
#include <span>
#include <string>

namespace zephalon {

struct UserAction {
    enum class Kind {
        Pick,
        Click,
        Type,
        Spin,
        NewDocument
    };
    Kind kind = Kind::Click;
    int id = 0;
    int index = 0; // Pick
    std::string text; // Type
    bool up = false; // Spin
};

// Readable and unambiguous, for failure reports and replays.
std::string Describe(const UserAction& action);

// Where the generator's decisions come from.
class Choices {
public:
    virtual ~Choices() = default;
    virtual unsigned Below(unsigned n) = 0; // 0 .. n - 1, n > 0
    virtual std::string Bytes(std::size_t maxLength) = 0;
};

// A reproducible stream of choices from a 64-bit seed, the same on every platform.
class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed)
        : m_state(seed)
    {
    }
    unsigned Below(unsigned n) override;
    std::string Bytes(std::size_t maxLength) override;

private:
    std::uint64_t Next();
    std::uint64_t m_state;
};

// Choices read from a byte stream, zero once it is used up.
class ByteChoices final : public Choices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }
    unsigned Below(unsigned n) override;
    std::string Bytes(std::size_t maxLength) override;
    bool Exhausted() const { return m_next >= m_bytes.size(); }

private:
    std::uint8_t Take();
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_next = 0;
};

// The next action, chosen with a look at what the form shows (the entry counts).
UserAction NextAction(Choices& choices, const FormProbe& form);

// Carries the action out on the in-memory form; false when the form refused it
// (a hidden or disabled control, no such entry), as a real one would.
bool Perform(HeadlessNavigator& nav, const UserAction& action);

} // namespace zephalon
