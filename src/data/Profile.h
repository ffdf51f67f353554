#pragma once
// Profile: the player's documents and the runtime records built over them, with the flag the save
// point reads. The app owns one for its lifetime and hands it to the rules and the screens; a
// film or a test builds its own. A copy is a sandbox: it plays like the original and never writes.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/Save.h"

class Profile {
public:
    Profile() = default;
    // A sandbox with the same documents and records as `other`, its records pointing into its
    // own documents.
    Profile(const Profile& other);
    Profile& operator=(const Profile&) = delete;

    ProfileDocuments save;
    ProfileData data;

    // The documents from the store, then the records built over them.
    void Load();
    // The records built again from the tables and the documents (after the documents were replaced).
    void Build() { data.Build(save); }

    // Whoever changes a document marks it; the save point writes every marked change at the end of
    // the frame, so a crash loses at most the frame in progress.
    void MarkChanged() { m_changed = true; }
    bool HasUnsavedChanges() const { return m_changed; }
    // Stores every document, then flushes once; false when the flush failed. The unsaved documents
    // stay in memory and the next call writes them again; the first failure of a run of failures
    // logs one line and raises Save::SaveFailedEvent, a success ends the run. A sandbox writes
    // nothing and succeeds.
    bool SaveData();
    // The save point: SaveData when something was marked since the last write, else nothing. A
    // failed write is not retried every frame; the next change, the background or the quit writes
    // everything again.
    bool SaveIfChanged() { return !m_changed || SaveData(); }
    bool IsSaveFailing() const { return m_saveFailing; }
    bool IsSandbox() const { return m_sandbox; }

    std::vector<std::uint8_t> GetCloudSaveData() const { return Save::GetCloudSaveData(save); }
    // Replaces the snapshot's documents; false (nothing replaced) when refused. The caller marks the
    // change, builds the records again and re-runs Controller::Init.
    bool LoadCloud(const std::vector<std::uint8_t>& bytes, std::string* error) {
        return Save::LoadCloud(save, bytes, error);
    }

private:
    void Repoint();

    bool m_changed = false;
    bool m_saveFailing = false;
    bool m_sandbox = false;
};

// The profile in play: the app's own, or a film's sandbox while it plays; a test binds its fixture's.
// It is the seam for code not yet handed its profile (docs/profile.md counts what is left).
Profile& ProfileInPlay();
void BindProfileInPlay(Profile* profile);
