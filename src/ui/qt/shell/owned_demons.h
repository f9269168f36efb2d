// The demons the user owns, for the fusion planner: kept by name in the per-user
// settings under the settings key and the application name, beside the
// recent-file list, and read the first time the planner opens.
#pragma once

#include "data/level_index.h"
#include "plan/forward_fusion.h"

#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace zephalon {

class OwnedDemons {
public:
    // Reads the list; missing, unreadable or malformed settings, and names of no
    // demon, give no owned demons.
    void Load();
    // Stores what the user changed since the list was read or last stored, into
    // what the settings hold now; a store that cannot be read or written is left
    // as it is, and the change is tried again by the next save.
    void Save();

    bool Owns(Demon demon) const;
    void Set(Demon demon, bool owned);
    void Clear();
    // In level-list order.
    std::vector<Demon> Demons() const;
    int Count() const;

private:
    QStringList Names() const;
    static QStringList StoredNames(const QVariantMap& values);
    void Mark(const QStringList& names);

    std::vector<bool> m_owned = std::vector<bool>(kLevelEntryCount); // by level-list position
    QStringList m_kept; // the names as last read or stored
};

} // namespace zephalon
