// A live event with its typed definition and its progress, which it keeps in an encrypted file of its own. Both can be
// used from AddListeners and ResetProgressData on, while the base is still initialising.
#pragma once

#include "events/core/ClaimNote.h"
#include "events/core/GameEventController.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

template <class TDefinition, class TProgress>
class StoredEventController : public GameEventController {
public:
    GameEventType Type() const final { return _type; }
    const TDefinition& Definition() const { return dynamic_cast<const TDefinition&>(Data()); }
    const TProgress& Progress() const { return _progressData.value(); }

    const ProgressData* GetProgressData() const final { return _progressData ? &*_progressData : nullptr; }

    void ResetProgressData() override { Replace(FreshProgress()); }
    void SetProgressData(const ProgressData& gameEventSaveData) override {
        Replace(dynamic_cast<const TProgress&>(gameEventSaveData));
    }
    void SaveProgressData(std::optional<bool>) override { SaveProgress(); }

    // Finishes a claim that a kill cut short.
    void Initialize(const GameEventData& data, IGameEventManager& manager) override {
        GameEventController::Initialize(data, manager);
        if (!_claimNote.IsFileExists()) return;
        if (const std::optional<ClaimNote> note = _claimNote.Load()) {
            if (!note->IsPaid()) note->Pay();
            if (note->Id == Data().Id) {
                if (const auto claimed = TryFromJsonText<TProgress>(note->Progress)) SetProgressData(*claimed);
            }
        }
        _claimNote.DeleteFile();
    }

protected:
    explicit StoredEventController(GameEventType type)
        : _type(type),
          _fileHandler(SecuredFile(std::string(EnumName(type)) + "ProgressData")),
          _claimNote(SecuredFile(std::string(EnumName(type)) + "ClaimNote")),
          _progressData(_fileHandler.Load()) {}

    // Pays the rewards and leaves the progress as `claimed`, both or neither.
    void Claim(TProgress claimed, std::vector<Reward> rewards, std::string description, std::string source) {
        NoteClaim(claimed, std::move(rewards), std::move(description), std::move(source)).Pay();
        FinishClaim(std::move(claimed));
    }
    // For a claim whose rewards someone else pays, between the two.
    ClaimNote NoteClaim(const TProgress& claimed, std::vector<Reward> rewards, std::string description,
                        std::string source) {
        ClaimNote note = ClaimNote::Take(Data().Id, ToJsonText(claimed), std::move(rewards), std::move(description),
                                         std::move(source));
        _claimNote.Save(note);
        return note;
    }
    void FinishClaim(TProgress claimed) {
        Replace(std::move(claimed));
        _claimNote.DeleteFile();
    }

    // Changes stay in memory until SaveProgress, which leaves the write to a worker.
    TProgress& EditProgress() { return _progressData.value(); }
    virtual void SaveProgress() { _fileHandler.QueueSave(Progress()); }
    // Writes at once, and keeps the progress only once it is on the disk.
    bool SaveProgressNow(TProgress progress) {
        if (!_fileHandler.Save(progress)) return false;
        _progressData = std::move(progress);
        return true;
    }
    // Drops the changes since the last save.
    void ReloadProgress() { _progressData = _fileHandler.Load().value_or(FreshProgress()); }

    TProgress FreshProgress() const { return ProgressData::CreateDefault<TProgress>(Data().Id, Data().Name); }
    void Replace(TProgress progress) {
        _progressData = std::move(progress);
        SaveProgress();
    }

private:
    GameEventType _type;
    FileHandler<TProgress> _fileHandler;
    FileHandler<ClaimNote> _claimNote;
    std::optional<TProgress> _progressData;
};

}  // namespace yumbo
