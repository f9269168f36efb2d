/*
 * Holds one owned flag per level-list position and exchanges the flags with the settings as a list
 * of names. Loading turns stored names into flags and keeps the resulting names as a baseline.
 * Saving compares the present names with that baseline and applies the difference to what the
 * settings hold at that moment. Load comes before the first Save: with an empty baseline a save
 * can add names but remove none.
 */
#include "ui/qt/shell/owned_demons.h"

#include "ui/qt/tools/demon_models.h"
#include "ui/qt/shell/settings_store.h"

#include <algorithm>

namespace zephalon {

namespace {

const QString kOwnedKey = QStringLiteral("Fusion Planner/Owned");

} // namespace

void OwnedDemons::Load()
{
    std::fill(m_owned.begin(), m_owned.end(), false);
    if (const std::optional<QVariantMap> values = ReadProgramSettings())
        Mark(StoredNames(*values));
    // Taken from the flags and not from the stored text, so a stored name of no demon does not
    // count as a change.
    m_kept = Names();
}

void OwnedDemons::Save()
{
    const QStringList names = Names();
    if (names == m_kept)
        return;
    // Only what this window's user changed since the last save: another window's changes stay.
    QStringList added = names;
    QStringList removed = m_kept;
    added.removeIf([this](const QString& name) { return m_kept.contains(name); });
    removed.removeIf([&names](const QString& name) { return names.contains(name); });
    // With A and B kept, A and C owned now, and A, B and D stored by then, C is added and B
    // removed: A, C and D are stored, in level-list order.
    const bool stored = ChangeProgramSettings([this, &added, &removed](QVariantMap& values) {
        QStringList merged;
        const QStringList before = StoredNames(values);
        for (const Demon d : g_LevelIndex) {
            const QString name = NameText(d);
            if (added.contains(name) || (before.contains(name) && !removed.contains(name)))
                merged << name;
        }
        if (merged.isEmpty())
            values.remove(kOwnedKey);
        else
            values.insert(kOwnedKey, merged);
    });
    // The baseline is this window's names, not the merged list: another window's D has no flag
    // here, and the next save would take it for removed.
    if (stored)
        m_kept = names;
}

QStringList OwnedDemons::StoredNames(const QVariantMap& values)
{
    // A list of one name can come back from a settings file as plain text, which toStringList
    // makes a list again.
    const QVariant value = values.value(kOwnedKey);
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return {};
    return value.toStringList();
}

void OwnedDemons::Mark(const QStringList& names)
{
    for (std::size_t p = 0; p < m_owned.size(); ++p)
        m_owned[p] = names.contains(NameText(g_LevelIndex[p]));
}

bool OwnedDemons::Owns(Demon demon) const
{
    return m_owned[static_cast<std::size_t>(LevelPosition(demon))];
}

void OwnedDemons::Set(Demon demon, bool owned)
{
    m_owned[static_cast<std::size_t>(LevelPosition(demon))] = owned;
}

void OwnedDemons::Clear()
{
    std::fill(m_owned.begin(), m_owned.end(), false);
}

std::vector<Demon> OwnedDemons::Demons() const
{
    std::vector<Demon> demons;
    for (std::size_t p = 0; p < m_owned.size(); ++p) {
        if (m_owned[p])
            demons.push_back(g_LevelIndex[p]);
    }
    return demons;
}

int OwnedDemons::Count() const
{
    return static_cast<int>(std::count(m_owned.begin(), m_owned.end(), true));
}

QStringList OwnedDemons::Names() const
{
    QStringList names;
    for (const Demon d : Demons())
        names << NameText(d);
    return names;
}

} // namespace zephalon
