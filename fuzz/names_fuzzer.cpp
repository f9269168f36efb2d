// The input is a name given on the command line. It names a demon, a race or
// nothing; when nothing, the message is one line whose quote shows no character
// that acts on the terminal or cannot be seen. Its composed form (NFC) is valid
// UTF-8 when the name is, composes to itself and names what the name names.
#include "cli/bad_input.h"
#include "cli/names.h"
#include "text/nfc.h"
#include "text/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Fail(const char* why, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", why, text.c_str());
    std::abort();
}

// The target the name resolves to, or the message that refuses it.
std::optional<zephalon::cli::Target> Resolve(const std::string& name, std::string& message)
{
    try {
        return zephalon::cli::ResolveTarget(name);
    } catch (const zephalon::cli::BadInput& bad) {
        message = bad.what();
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zephalon;
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string composed = NormalizeNfc(name);
    if (IsValidUtf8(name) && !IsValidUtf8(composed))
        Fail("composed into invalid UTF-8", name);
    if (NormalizeNfc(composed) != composed)
        Fail("composition is not stable", name);
    std::string message;
    const std::optional<cli::Target> target = Resolve(name, message);
    if (!target) {
        // One line, and nothing invisible or joining in it: the quote escapes it.
        for (std::size_t i = 0; i < message.size();) {
            const char32_t cp = NextCodePoint(message, i);
            if (cp < 0x20 || cp == 0x7F || cp == 0x200D || cp == 0x202E || CombiningClass(cp) != 0)
                Fail("a message shows a raw invisible character", message);
        }
        return 0;
    }
    std::string again;
    const std::optional<cli::Target> same = Resolve(composed, again);
    if (!same || same->race != target->race || same->slot != target->slot)
        Fail("the composed name names something else", name);
    return 0;
}
