// A claim's files as a kill would leave them: before the claim, and just after each of its writes (the note, the
// profile, the event's progress, the note's removal). Put one in place while the game is closed, and start it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Device.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Workers.h"
#include "events/core/ClaimNote.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

class ClaimStates {
public:
    enum State { Unclaimed, Noted, Paid, Marked, Done };
    static constexpr State kAll[] = {Unclaimed, Noted, Paid, Marked, Done};

    // `kind` names the event's files. The first grant of the claim marks the moment after the note.
    ClaimStates(const std::string& kind, const std::function<void()>& claim)
        : _data(Device::DataFolder()), _note(FileOf(kind + "ClaimNote")), _progress(FileOf(kind + "ProgressData")) {
        Snapshot(_data, _before.Path());
        // It stays on the bus, spent.
        auto isCopied = std::make_shared<bool>(false);
        Service<IEventManager>().ListenToEvent(ETypeEvent::OnGameDataChange,
                                               Unowned([isCopied, from = _data, to = _noted.Path()] {
                                                   if (!std::exchange(*isCopied, true)) Snapshot(from, to);
                                               }));
        claim();
        *isCopied = true;
        Snapshot(_data, _done.Path());
        if (!std::filesystem::exists(_noted.Path() / _note)) throw std::logic_error("The claim left no note");
    }

    void Restore(State state) const {
        for (const auto& entry : std::filesystem::directory_iterator(_data)) std::filesystem::remove_all(entry);
        if (state == Unclaimed) return CopyFolder(_before.Path(), _data);
        if (state == Noted) return CopyFolder(_noted.Path(), _data);
        CopyFolder(_done.Path(), _data);
        if (state == Done) return;
        CopyFile(_noted.Path() / _note, _data / _note);
        if (state == Paid) CopyFile(_noted.Path() / _progress, _data / _progress);
    }

private:
    // Within the data folder.
    std::filesystem::path FileOf(const std::string& name) const {
        return FileHandler<ClaimNote>(SecuredFile(name)).FilePath().lexically_relative(_data);
    }
    // Once the queued writes have landed, as a kill after them would find the folder. While the game runs.
    static void Snapshot(const std::filesystem::path& from, const std::filesystem::path& to) {
        Workers::FinishTurns();
        CopyFolder(from, to);
    }
    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(from, to, recursive | overwrite_existing);
    }
    static void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path _data;
    std::filesystem::path _note;
    std::filesystem::path _progress;
    TemporaryFolder _before;
    TemporaryFolder _noted;
    TemporaryFolder _done;
};

}  // namespace yumbo
