// The demons the user owns, for the fusion planner: kept by name in the per-user
// settings under the settings key and the application name, beside the
// recent-file list, and read the first time the planner opens.
#pragma once

#include "data/level_index.h"
#include "plan/forward_fusion.h"

#include <QStringList>

#include <vector>

namespace zephalon {

class OwnedDemons {
public:
    // Reads the list; missing, unreadable or malformed settings, and names of no
    // demon, give no owned demons.
    void Load();
    // Writes the list if it changed since it was read or last written; a settings
    // store that could not be read is left as it is.
    void Save();

    bool Owns(Demon demon) const;
    void Set(Demon demon, bool owned);
    void Clear();
    // In level-list order.
    std::vector<Demon> Demons() const;
    int Count() const;

private:
    QStringList Names() const;

    std::vector<bool> m_owned = std::vector<bool>(kLevelEntryCount); // by level-list position
    QStringList m_kept; // what the settings hold
    bool m_readable = false;
};

} // namespace zephalon
