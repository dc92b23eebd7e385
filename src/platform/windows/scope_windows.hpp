#pragma once

#include "platform/windows/window_host.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The plant and branch of a master record, as the scope panel of card forms shows them: the server reads the plants,
// branches and exclusions and stores the exclusions; the panel shows them and takes what is typed.

namespace talvoren {

/// The session's own place, from which the owning form sets the panel up.
struct ScopeSession {
    std::int16_t plant = 0;
    std::int16_t branch = 0;
    bool defaultPlant = false;  ///< The session's plant is the default one: any plant may be chosen.
    bool headOffice = false;    ///< The session's branch is its plant's head office: any branch of it may be chosen.
    bool otherBranches = false; ///< The plant has active branches beside the head office.
    bool commonRecords = false; ///< New records start common to every plant or branch ("ISLETMEDESUBEDEORTAK").
};

/// A branch that the exclusion dialog lists.
struct ScopeBranch {
    std::int16_t code = 0;
    std::string text; ///< "plant Şube : code - title"
    bool excluded = false;
};

/// The record whose scope the panel edits: its two fields and what the exclusion link needs of its dataset.
class ScopeRecord {
public:
    virtual ~ScopeRecord() = default;
    /// Each must not outlive the record.
    virtual std::unique_ptr<BoundField> plantField() = 0;
    virtual std::unique_ptr<BoundField> branchField() = 0;
    /// The dataset's table and the text of its first key field.
    virtual std::string table() const = 0;
    virtual std::string code() const = 0;
    /// Browsing or editing a record that is stored: its exclusions may be edited.
    virtual bool stored() const = 0;
};

/// What the panel and its dialog ask of the server. Codes are numbers, so nothing typed reaches SQL as it stands.
class ScopeDesk {
public:
    virtual ~ScopeDesk() = default;

    virtual ScopeSession session() const = 0;
    /// The active plants, or only `only` when it is one; without -1.
    virtual std::vector<std::int16_t> plants(std::optional<std::int16_t> only) = 0;
    /// The active branches, of one plant and of one branch where given.
    virtual std::vector<std::int16_t> branches(std::optional<std::int16_t> plant,
                                               std::optional<std::int16_t> branch) = 0;
    /// The name of an active plant other than -1; nothing when there is none.
    virtual std::optional<std::string> plantName(std::int16_t plant) = 0;
    /// The name of a plant, active or not, for a record fixed to it.
    virtual std::string anyPlantName(std::int16_t plant) = 0;
    /// The title of an active branch of the plant other than -1.
    virtual std::optional<std::string> branchTitle(std::int16_t branch, std::int16_t plant) = 0;
    /// Before a save: the plant is active or -1 (common to all), the branch an active one of the plant.
    virtual bool plantExists(std::int16_t plant) = 0;
    virtual bool branchExists(std::int16_t branch, std::int16_t plant) = 0;
    /// The branches that a record common to all may exclude, those excluded for it checked.
    virtual std::vector<ScopeBranch> exclusions(const std::string& table, const std::string& code) = 0;
    /// Stores each listed branch as excluded or not, in one transaction; raises and stores nothing on a failure.
    virtual void storeExclusions(const std::string& table, const std::string& code,
                                 const std::vector<ScopeBranch>& branches) = 0;
};

} // namespace talvoren
