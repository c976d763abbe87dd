// A live event with its typed definition and its progress, which it keeps in an encrypted file of its own. Both can be
// used from AddListeners and ResetProgressData on, while the base is still initialising.
#pragma once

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

protected:
    explicit StoredEventController(GameEventType type)
        : _type(type),
          _fileHandler(SecuredFile(std::string(EnumName(type)) + "ProgressData")),
          _progressData(_fileHandler.Load()) {}

    // Changes stay in memory until SaveProgress, which leaves the write to a worker.
    TProgress& EditProgress() { return _progressData.value(); }
    virtual void SaveProgress() { _fileHandler.QueueSave(Progress()); }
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
    std::optional<TProgress> _progressData;
};

}  // namespace yumbo
