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
    m_kept.clear();
    const std::unique_ptr<const QSettings> settings = OpenProgramSettings();
    m_readable = settings && settings->status() == QSettings::NoError;
    if (!m_readable)
        return;
    const QVariant value = settings->value(kOwnedKey);
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return;
    const QStringList names = value.toStringList();
    for (std::size_t p = 0; p < m_owned.size(); ++p)
        m_owned[p] = names.contains(NameText(g_LevelIndex[p]));
    m_kept = Names();
}

void OwnedDemons::Save()
{
    const QStringList names = Names();
    if (!m_readable || names == m_kept)
        return;
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    if (!settings || settings->status() != QSettings::NoError)
        return;
    if (names.isEmpty())
        settings->remove(kOwnedKey);
    else
        settings->setValue(kOwnedKey, names);
    settings->sync();
    m_kept = names;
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
